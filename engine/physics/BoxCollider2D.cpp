/*
 * Turns a box's size and offset into at most one quad in the body's frame, and marks the collider
 * for rebuilding when the setter is used.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/reflect/Reflector.h"

#include <cmath>

namespace tf {

void BoxCollider2D::setSize(Vec2 size) {
  size_ = size;
  changed();
}

void BoxCollider2D::reflect(Reflector& r) {
  Collider2D::reflect(r);
  r.field("size", size_);
}

void BoxCollider2D::shapeParts(const ShapePlacement& placement, std::vector<ShapePart>& out) const {
  const Vec2 w = placement.ex * size_.x, h = placement.ey * size_.y;
  if (w.length() < kMinExtent || h.length() < kMinExtent) return;
  // The cross product is the quad's area: sides (1, 0) and (1, 0.00001) are long enough but
  // enclose only 0.00001, below the limit of 0.000025.
  if (std::fabs(w.x * h.y - w.y * h.x) < kMinExtent * kMinExtent) return;  // sheared flat
  const Vec2 c = placement.apply(offset());
  ShapePart part;
  part.kind = ShapePart::Kind::Quad;
  part.corners = {c - w * 0.5f - h * 0.5f, c + w * 0.5f - h * 0.5f, c + w * 0.5f + h * 0.5f, c - w * 0.5f + h * 0.5f};
  out.push_back(part);
}

}  // namespace tf
