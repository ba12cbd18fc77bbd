/*
 * Keeps a list of control points and draws the cubic Bézier curve through them as a strip. draw()
 * takes the world-space line from sampledLine(), gives each point the same width and colour, and
 * leaves the triangles to StripBuilder. Index checks go through at(), apart from insertPoint(),
 * which also accepts the end.
 */
#include "engine/render/SplineSprite.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/LocalToWorld.h"
#include "engine/render/StripBuilder.h"

#include <stdexcept>
#include <string>

namespace tf {

void SplineSprite::reflect(Reflector& r) {
  Renderer::reflect(r);
  r.records("points", points_);
  r.field("width", width_);
  r.field("color", color_);
  r.field("samplesPerSegment", samplesPerSegment_);
}

SplinePoint& SplineSprite::at(int i) {
  if (i < 0 || i >= pointCount()) throw std::out_of_range("spline point " + std::to_string(i));
  return points_[static_cast<std::size_t>(i)];
}

// Shares the checked lookup; the cast is harmless because the other overload changes nothing and
// the result is const again.
const SplinePoint& SplineSprite::at(int i) const { return const_cast<SplineSprite*>(this)->at(i); }

void SplineSprite::insertPoint(int i, Vec3 p) {
  if (i < 0 || i > pointCount()) throw std::out_of_range("spline insert at " + std::to_string(i));
  points_.insert(points_.begin() + i, SplinePoint{p, {}, {}});
}

void SplineSprite::removePoint(int i) {
  // Called for its range check alone, so a bad index throws before erase() sees it.
  at(i);
  points_.erase(points_.begin() + i);
}

void SplineSprite::setTangents(int i, Vec3 left, Vec3 right) {
  at(i).leftTangent = left;
  at(i).rightTangent = right;
}

std::vector<Vec2> SplineSprite::sampledLine() const {
  std::vector<Vec2> out;
  if (points_.empty()) return out;
  const LocalToWorld map = LocalToWorld::of(transform());
  out.push_back(map.apply(points_[0].position.xy()));
  const int samples = samplesPerSegment_ < 1 ? 1 : samplesPerSegment_;
  for (std::size_t k = 1; k < points_.size(); ++k) {
    const Vec2 p0 = points_[k - 1].position.xy(), p3 = points_[k].position.xy();
    const Vec2 p1 = p0 + points_[k - 1].rightTangent.xy(), p2 = p3 + points_[k].leftTangent.xy();
    // Both handles facing this segment must be zero; the handles on the far sides do not matter.
    const bool straight = p1 == p0 && p2 == p3;
    // Starts at s = 1 because the previous segment already gave p0. A straight segment starts at
    // the last sample, where t = 1 yields just p3. With 8 samples, one straight and one curved
    // segment give 1 + 1 + 8 = 10 points.
    for (int s = straight ? samples : 1; s <= samples; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(samples), u = 1 - t;
      out.push_back(map.apply(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t)));
    }
  }
  return out;
}

void SplineSprite::draw(RenderList& list) const {
  if (points_.size() < 2) return;
  std::vector<StripPoint> strip;
  for (Vec2 p : sampledLine()) strip.push_back({p, width_, color_});
  Mesh mesh;
  StripBuilder::append(mesh, strip);
  if (!mesh.empty()) addItem(list).mesh = std::move(mesh);
}

}  // namespace tf
