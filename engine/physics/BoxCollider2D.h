#pragma once
// A box of size (width, height) centred on the offset, in the object's local space.
#include "engine/physics/Collider2D.h"

namespace tf {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

  void reflect(Reflector& r) override;
  void shapeParts(const ShapePlacement& placement, std::vector<ShapePart>& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace tf
