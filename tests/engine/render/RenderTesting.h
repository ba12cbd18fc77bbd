/*
 * Shared helpers for the render tests: an engine configuration with a fixed seed and the fixture
 * folder as asset root, and a measure of mesh area.
 */
#pragma once
#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <string>

namespace tf::testing {

inline EngineConfig renderFixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/render";
  c.seed = 11;
  return c;
}

// Total area of the mesh's triangles, and how many of them turn clockwise.
inline float meshArea(const Mesh& m, int* clockwise = nullptr) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
               c = m.vertices[m.indices[i + 2]].position;
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Adds to the caller's counter without resetting it, so it must start at zero.
    if (clockwise && cross < 0) ++*clockwise;
    sum += std::fabs(cross) / 2;
  }
  return sum;
}

}  // namespace tf::testing
