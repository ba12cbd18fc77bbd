#pragma once
// One convex piece of a collider in its body's frame, as the world turns it into a fixture.
#include "engine/math/Vec2.h"

#include <array>

namespace tf {

struct ShapePart {
  enum class Kind { Circle, Quad };
  Kind kind = Kind::Circle;
  Vec2 center;  // circle
  float radius = 0;
  std::array<Vec2, 4> corners{};  // quad, in either winding
};

}  // namespace tf
