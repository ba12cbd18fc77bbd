/*
 * Records timestamped positions as the object moves and draws them as a ribbon that fades with
 * age. advanceFrame() drops expired points and adds new ones; draw() changes nothing and works out
 * each point's age from the same frame clock, which is why the frame step is ignored.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/StripBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace tf {

void TrailRenderer::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.field("time", time_);
  r.field("startColor", startColor_);
  r.field("endColor", endColor_);
  r.field("startWidth", startWidth_);
  r.field("endWidth", endWidth_);
  r.field("minVertexDistance", minVertexDistance_);
  r.field("emitting", emitting_);
}

double TrailRenderer::now() const { return time().frameTime(); }

void TrailRenderer::onEnable() {
  points_.clear();  // a trail shown again starts where the object is, not where it was
  Renderer::onEnable();
}

void TrailRenderer::advanceFrame(float) {
  const double t = now();
  // Points are stored oldest first, so everything before the first one still young enough has
  // expired; if none is, the whole list goes.
  points_.erase(points_.begin(),
                std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return t - p.time < time_; }));
  if (!emitting_) return;
  const Vec2 here = transform().position().xy();
  if (points_.empty() || Vec2::distance(points_.back().position, here) >= minVertexDistance_)
    points_.push_back({here, t});
}

void TrailRenderer::draw(RenderList& list) const {
  if (time_ <= 0) return;
  const double t = now();
  std::vector<StripPoint> strip;
  strip.reserve(points_.size() + 1);
  const auto add = [&](Vec2 p, double at) {
    // Age as a fraction of the lifetime: with 5 seconds and widths 0.1 to 0, a point 2 seconds old
    // gets f = 0.4 and width 0.06.
    const float f = std::clamp(static_cast<float>((t - at) / time_), 0.0f, 1.0f);
    strip.push_back({p, startWidth_ + (endWidth_ - startWidth_) * f, Color::lerp(startColor_, endColor_, f)});
  };
  // Joins the ribbon to the object itself, which may have moved less than minVertexDistance_ since
  // the last recorded point.
  if (emitting_) add(transform().position().xy(), t);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->time);
  Mesh mesh;
  StripBuilder::append(mesh, strip);
  if (!mesh.empty()) addItem(list).mesh = std::move(mesh);
}

}  // namespace tf
