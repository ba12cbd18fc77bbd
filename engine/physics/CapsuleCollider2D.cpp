/*
 * Builds a capsule as two end circles with a quad between them, or as one circle when no length is
 * left over. The setters mark the collider for rebuilding.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/reflect/Reflector.h"

namespace tf {

void CapsuleCollider2D::setSize(Vec2 size) {
  size_ = size;
  changed();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
  direction_ = d;
  changed();
}

void CapsuleCollider2D::reflect(Reflector& r) {
  Collider2D::reflect(r);
  r.field("size", size_);
  r.field("direction", direction_);
}

void CapsuleCollider2D::shapeParts(const ShapePlacement& placement, std::vector<ShapePart>& out) const {
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const Vec2 along = vertical ? placement.ey * size_.y : placement.ex * size_.x;
  const Vec2 across = vertical ? placement.ex * size_.x : placement.ey * size_.y;
  const float width = across.length();
  if (width < kMinExtent) return;
  const float radius = width * 0.5f;
  // Size (0.5, 1), vertical and unscaled, gives radius 0.25 and half 0.25, so the tips lie 0.5
  // from the centre.
  const float half = along.length() * 0.5f - radius;  // from the centre to each cap's centre
  const Vec2 centre = placement.apply(offset());
  ShapePart cap;
  cap.kind = ShapePart::Kind::Circle;
  cap.radius = radius;
  // A vertical size of (2, 1) gives half = 0.5 - 1 = -0.5, so a single circle of radius 1 is used.
  if (half < kMinExtent) {  // no longer than wide: a circle
    cap.center = centre;
    out.push_back(cap);
    return;
  }
  const Vec2 u = along.normalized() * half;
  // Taken perpendicular to the length, not along the other axis, so the middle stays a rectangle
  // under shear.
  const Vec2 v = Vec2{-along.y, along.x}.normalized() * radius;
  cap.center = centre + u;
  out.push_back(cap);
  cap.center = centre - u;
  out.push_back(cap);
  ShapePart middle;
  middle.kind = ShapePart::Kind::Quad;
  middle.corners = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
  out.push_back(middle);
}

}  // namespace tf
