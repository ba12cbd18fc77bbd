#pragma once
// Where a collider's object sits in its body's frame: the images of its local origin and axes,
// scale and mirroring included. Worked out from local transforms only, so it carries no
// rounding noise from large world coordinates.
#include "engine/math/Vec2.h"

namespace tf {

class Transform;

struct ShapePlacement {
  Vec2 origin;
  Vec2 ex{1, 0};
  Vec2 ey{0, 1};

  Vec2 apply(Vec2 local) const { return origin + ex * local.x + ey * local.y; }
  bool near(const ShapePlacement& o, float tolerance) const;

  // object must be body or below it; the frame is body's world position and rotation.
  static ShapePlacement between(const Transform& object, const Transform& body);
};

}  // namespace tf
