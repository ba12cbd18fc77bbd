/*
 * Turns a polyline into a ribbon by placing a left and a right vertex at every point and joining
 * each pair to the one before with a quad. Fewer than two distinct points add nothing.
 */
#include "engine/render/StripBuilder.h"

#include <algorithm>

namespace tf {
namespace {
Vec2 leftNormal(Vec2 a, Vec2 b) {
  const Vec2 d = (b - a).normalized();
  return {-d.y, d.x};
}
}  // namespace

void StripBuilder::append(Mesh& mesh, const std::vector<StripPoint>& input) {
  std::vector<StripPoint> pts;  // repeated points have no direction
  // Points within about 1e-6 of the last kept one are dropped; the earlier point's width and
  // colour win.
  for (const StripPoint& p : input)
    if (pts.empty() || (p.position - pts.back().position).lengthSquared() > 1e-12f) pts.push_back(p);
  if (pts.size() < 2) return;

  float total = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) total += Vec2::distance(pts[i - 1].position, pts[i].position);
  float along = 0;
  std::uint32_t prevLeft = 0, prevRight = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i > 0) along += Vec2::distance(pts[i - 1].position, pts[i].position);
    Vec2 offset;
    if (i == 0) {
      offset = leftNormal(pts[0].position, pts[1].position);
    } else if (i + 1 == pts.size()) {
      offset = leftNormal(pts[i - 1].position, pts[i].position);
    } else {
      const Vec2 n0 = leftNormal(pts[i - 1].position, pts[i].position);
      const Vec2 n1 = leftNormal(pts[i].position, pts[i + 1].position);
      const Vec2 m = (n0 + n1).normalized();
      // Lengthens the mitre so the edges keep their distance from the line. For a 90 degree turn
      // the dot product is about 0.707, giving a length of 1.414; beyond 120 degrees it falls
      // below 0.5 and the length stops at 2.
      offset = m.lengthSquared() > 0 ? m / std::max(Vec2::dot(m, n1), 0.5f) : n1;  // a full turn-back: square end
    }
    offset *= pts[i].width / 2;
    // u runs from 0 to 1 by distance, not by point count, so uneven spacing does not stretch it.
    const float u = total > 0 ? along / total : 0;
    const std::uint32_t left = mesh.add({pts[i].position + offset, pts[i].color, {u, 1}});
    const std::uint32_t right = mesh.add({pts[i].position - offset, pts[i].color, {u, 0}});
    if (i > 0) mesh.quad(prevLeft, prevRight, right, left);
    prevLeft = left;
    prevRight = right;
  }
}

}  // namespace tf
