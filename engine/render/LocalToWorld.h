#pragma once
// An object's local-to-world map in the plane, taken once so that a mesh of many vertices
// does not walk the parent chain per vertex.
#include "engine/math/Vec2.h"
#include "engine/scene/Transform.h"

namespace tf {

struct LocalToWorld {
  Vec2 origin, x, y;

  static LocalToWorld of(const Transform& t) {
    const Vec2 o = t.transformPoint({0, 0, 0}).xy();
    return {o, t.transformPoint({1, 0, 0}).xy() - o, t.transformPoint({0, 1, 0}).xy() - o};
  }
  Vec2 apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
};

}  // namespace tf
