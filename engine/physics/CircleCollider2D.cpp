/*
 * Places one circle at the transformed offset, scaled by the longer placement axis so that it
 * stays round under uneven scaling.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/reflect/Reflector.h"

#include <algorithm>

namespace tf {

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  changed();
}

void CircleCollider2D::reflect(Reflector& r) {
  Collider2D::reflect(r);
  r.field("radius", radius_);
}

void CircleCollider2D::shapeParts(const ShapePlacement& placement, std::vector<ShapePart>& out) const {
  const float r = radius_ * std::max(placement.ex.length(), placement.ey.length());
  // The diameter is tested, so a scaled radius of 0.002 gives 0.004 and is left out.
  if (2 * r < kMinExtent) return;
  ShapePart part;
  part.kind = ShapePart::Kind::Circle;
  part.center = placement.apply(offset());
  part.radius = r;
  out.push_back(part);
}

}  // namespace tf
