#pragma once
// A piece of a spray: after delay it leaves its parent and is pushed along its forward direction.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class Rigidbody2D;

class shootOut : public Component {
 public:
  Ref<Rigidbody2D> rb;
  float delay = 0;
  float initialforce = 0;

  void reflect(Reflector& r) override;
  void start() override;

 private:
  Routine launch();
};

}  // namespace tf
