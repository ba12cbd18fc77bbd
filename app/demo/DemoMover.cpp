/*
 * Adds up an angle frame by frame and places the object on a circle from it.
 */
#include "app/demo/DemoMover.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace tf::demo {

void DemoMover::reflect(Reflector& r) {
  r.field("radius", radius);
  r.field("degreesPerSecond", degreesPerSecond);
}

// The centre lies one radius to the left, so angle 0 is the starting position and the first update
// makes no jump.
void DemoMover::start() { centre_ = transform().position() - Vec3{radius, 0, 0}; }

void DemoMover::update() {
  angle_ += degreesPerSecond * time().deltaTime();
  const float a = angle_ * mathf::kDeg2Rad;
  transform().setPosition(centre_ + Vec3{radius * std::cos(a), radius * std::sin(a), 0});
}

}  // namespace tf::demo
