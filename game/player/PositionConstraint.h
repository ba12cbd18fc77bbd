#pragma once
// Keeps its object's position on chosen axes at a weighted blend of source positions plus an
// offset; the other axes move freely (the shadow follows the hunter along x and stays on the
// ground line in y). Applied after the frame's animation.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class PositionConstraint : public Component {
 public:
  struct Source {
    Ref<Transform> transform;
    float weight = 1;
  };

  bool constraintActive = true;
  bool freezeX = false, freezeY = true;  // axes the sources drive
  Vec3 translationOffset;

  void setSources(std::vector<Source> s) { sources_ = std::move(s); }
  const std::vector<Source>& sources() const { return sources_; }

  void reflect(Reflector& r) override;
  void lateUpdate() override;

 private:
  std::vector<Source> sources_;
};

}  // namespace tf
