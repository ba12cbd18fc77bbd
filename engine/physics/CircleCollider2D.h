#pragma once
// A circle around the offset; its radius grows with the larger of the object's two scales.
#include "engine/physics/Collider2D.h"

namespace tf {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

  void reflect(Reflector& r) override;
  void shapeParts(const ShapePlacement& placement, std::vector<ShapePart>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace tf
