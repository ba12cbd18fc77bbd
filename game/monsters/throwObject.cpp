/*
 * One cue ends the animation's hold on an object, makes its body dynamic and pushes it once.
 */
#include "game/monsters/throwObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"

namespace tf {

void throwObject::reflect(Reflector& r) {
  r.field("initialForce", initialForce);
  r.field("rb", rb);
  r.field("animator", animator);
  r.field("direction", direction);
  r.cue("throwRb", &throwObject::throwRb);
}

void throwObject::throwRb() {
  // Off before the push, so the animator does not work against the physics.
  if (animator) animator->setEnabled(false);
  if (!rb) return;
  rb->setKinematic(false);
  // Only x is mirrored: 300 becomes -300 when direction is false.
  rb->addForce({direction ? initialForce.x : -initialForce.x, initialForce.y});
}

}  // namespace tf
