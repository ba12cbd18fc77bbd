/*
 * Turns a hazard's own x or y axis into a world direction by transforming its end and the local
 * origin and subtracting, which cancels position.
 */
#include "game/monsters/HazardAxes.h"

#include "engine/scene/Transform.h"

namespace tf {
namespace {
Vec2 axis(const Transform& t, Vec3 local) {
  const Vec3 d = t.transformPoint(local) - t.transformPoint({0, 0, 0});
  const Vec2 v{d.x, d.y};
  const float len = v.length();
  // The cut-off keeps a nearly zero length from being divided by.
  return len > 1e-6f ? v / len : Vec2{};
}
}  // namespace

Vec2 HazardAxes::forward(const Transform& t) { return axis(t, {1, 0, 0}); }
Vec2 HazardAxes::up(const Transform& t) { return axis(t, {0, 1, 0}); }

}  // namespace tf
