#pragma once
#include "engine/math/Vec3.h"
#include "engine/reflect/Reflector.h"

namespace tf {

// A control point of a spline sprite with its optional Bézier handles, all local to the
// object; zero handles make straight segments.
struct SplinePoint {
  Vec3 position;
  Vec3 leftTangent;
  Vec3 rightTangent;
  void reflect(Reflector& r) {
    r.field("position", position);
    r.field("leftTangent", leftTangent);
    r.field("rightTangent", rightTangent);
  }
};

}  // namespace tf
