#pragma once
// Ear clipping of a simple polygon (no holes, either winding) into triangles.
#include "engine/math/Vec2.h"

#include <cstdint>
#include <vector>

namespace tf {

class Triangulator {
 public:
  // Appends triangles as indices into `polygon` (offset by `base`); false when the polygon
  // has no area or crosses itself, leaving `out` as it was.
  static bool triangulate(const std::vector<Vec2>& polygon, std::uint32_t base, std::vector<std::uint32_t>& out);
  static float signedArea(const std::vector<Vec2>& polygon);  // positive when counter-clockwise
};

}  // namespace tf
