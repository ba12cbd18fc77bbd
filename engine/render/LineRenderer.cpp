/*
 * Turns the line's points into a ribbon mesh, with width and colour set by distance along the
 * line. Points are first mapped to world space, then measured, and a second pass builds the strip
 * and an optional wider edge beneath it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/LocalToWorld.h"
#include "engine/render/StripBuilder.h"

namespace tf {

void LineRenderer::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.field("positions", positions_);
  r.field("useWorldSpace", useWorldSpace_);
  r.field("startWidth", startWidth_);
  r.field("endWidth", endWidth_);
  r.record("colorGradient", colorGradient_);
  r.field("edgeWidth", edgeWidth_);
  r.field("edgeColor", edgeColor_);
}

void LineRenderer::draw(RenderList& list) const {
  if (positions_.size() < 2) return;
  const LocalToWorld map = LocalToWorld::of(transform());
  std::vector<Vec2> pts;
  pts.reserve(positions_.size());
  for (Vec3 p : positions_) pts.push_back(useWorldSpace_ ? p.xy() : map.apply(p.xy()));
  float total = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) total += Vec2::distance(pts[i - 1], pts[i]);
  std::vector<StripPoint> strip, edge;
  strip.reserve(pts.size());
  float along = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i > 0) along += Vec2::distance(pts[i - 1], pts[i]);
    // Points at x 0, 1 and 4 get t 0, 0.25 and 1, so widths 0.1 to 0.5 give 0.2 in the middle.
    // Coincident points have no length and all take t 0.
    const float t = total > 0 ? along / total : 0;
    strip.push_back({pts[i], startWidth_ + (endWidth_ - startWidth_) * t, colorGradient_.evaluate(t)});
    if (edgeWidth_ > 0) {
      const StripPoint& s = strip.back();
      // The edge's alpha is scaled by the line's, so both fade together.
      edge.push_back(
          {s.position, s.width + edgeWidth_, {edgeColor_.r, edgeColor_.g, edgeColor_.b, edgeColor_.a * s.color.a}});
    }
  }
  // The edge first, so the line is drawn over it in the same item.
  Mesh mesh;
  if (!edge.empty()) StripBuilder::append(mesh, edge);
  StripBuilder::append(mesh, strip);
  if (!mesh.empty()) addItem(list).mesh = std::move(mesh);
}

}  // namespace tf
