#pragma once
// A ribbon of triangles along a polyline, its width and colour given per point; the shared
// shape of lines, trails and spline sprites. Corners are mitred (up to twice the width).
#include "engine/render/Mesh.h"

#include <vector>

namespace tf {

struct StripPoint {
  Vec2 position;
  float width = 1;
  Color color;
};

class StripBuilder {
 public:
  static void append(Mesh& mesh, const std::vector<StripPoint>& points);
};

}  // namespace tf
