#pragma once
// A bullet that slides along its own x axis at a fixed speed (toward -x when direction is set)
// for timeBeforeDestroy seconds and then goes.
#include "engine/scene/Component.h"

namespace tf {

class moveForwardBullet : public Component {
 public:
  float speed = 0;
  float timeBeforeDestroy = 1;
  float time = 0;
  bool direction = false;

  void reflect(Reflector& r) override;
  void start() override;
  void fixedUpdate() override;

 private:
  bool gone_ = false;
};

}  // namespace tf
