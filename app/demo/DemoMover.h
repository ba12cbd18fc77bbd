#pragma once
// Demo: circles around its start point at a set speed.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace tf::demo {

class DemoMover : public Component {
 public:
  float radius = 1;
  float degreesPerSecond = 90;

  void reflect(Reflector& r) override;
  void start() override;
  void update() override;
  float turns() const { return angle_ / 360; }  // how far round it has gone

 private:
  Vec3 centre_;
  float angle_ = 0;
};

}  // namespace tf::demo
