/*
 * Averages the sources by weight in late update and writes only the chosen axes, leaving z as it
 * was.
 */
#include "game/player/PositionConstraint.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/Transform.h"

namespace tf {

void PositionConstraint::reflect(Reflector& r) {
  r.field("constraintActive", constraintActive);
  r.field("freezeX", freezeX);
  r.field("freezeY", freezeY);
  r.field("translationOffset", translationOffset);
}

void PositionConstraint::lateUpdate() {
  if (!constraintActive) return;
  Vec3 sum;
  float weights = 0;
  for (const Source& s : sources_)
    if (s.transform && s.weight > 0) {
      sum += s.transform->position() * s.weight;
      weights += s.weight;
    }
  // Without a usable source the object stays put, and nothing is divided by zero.
  if (weights <= 0) return;
  // Weights need not add up to 1: x 2 at weight 1 and x 6 at weight 3 give 20 / 4 = 5.
  const Vec3 target = sum / weights + translationOffset;
  Vec3 p = transform().position();
  if (freezeX) p.x = target.x;
  if (freezeY) p.y = target.y;
  transform().setPosition(p);
}

}  // namespace tf
