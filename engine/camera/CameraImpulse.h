#pragma once
#include "engine/math/Vec2.h"

namespace tf {

// One shake of the view: an oscillation along a direction whose strength falls to zero over
// its duration.
struct CameraImpulse {
  double start = 0;  // game time it was fired
  float duration = 0.3f;
  float force = 1;       // peak offset in world units
  float frequency = 12;  // oscillations per second
  Vec2 direction{0, 1};
};

}  // namespace tf
