#pragma once
// A capsule filling a box of the given size: round ends across the short side, along the
// height (vertical) or the width (horizontal). Built from two circles and the box between them.
#include "engine/physics/Collider2D.h"

namespace tf {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void setDirection(CapsuleDirection2D d);

  void reflect(Reflector& r) override;
  void shapeParts(const ShapePlacement& placement, std::vector<ShapePart>& out) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace tf
