/*
 * Drives a Rigidbody2D from movement input: it smooths the horizontal speed, then adds forces for
 * jump and roll. Move does not test for ground or turn the character; those decisions are left to
 * the caller.
 */
#include "engine/character/CharacterController2D.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"

#include <limits>

namespace tf {

Rigidbody2D* CharacterController2D::body() {
  // Looked up on first use and again whenever the reference is empty.
  if (!body_) body_ = getComponent<Rigidbody2D>();
  if (!body_) log::error("CharacterController2D on \"{}\" has no Rigidbody2D to move", gameObject().name());
  return body_.get();
}

void CharacterController2D::Move(float move, bool roll, bool jump) {
  Rigidbody2D* rb = body();
  if (!rb) return;
  Vec2 v = rb->velocity();
  // Before the first frame there is no delta time to smooth over; the speed stays as it is.
  const float dt = time().deltaTime();
  // The target speed is ten times the input, so move = 0.5 aims for 5. Vertical speed is left
  // untouched.
  if (dt > 0)
    v.x = mathf::smoothDamp(v.x, move * 10.0f, smoothingVelocity_, m_MovementSmoothing,
                            std::numeric_limits<float>::infinity(), dt);
  rb->setVelocity(v);
  if (jump) rb->addForce({0, m_JumpForce});
  // The direction comes from m_FacingRight, not from move, so call Flip before rolling the other
  // way.
  if (roll) rb->addForce({m_FacingRight ? m_RollForce : -m_RollForce, 0}, ForceMode2D::Impulse);
}

void CharacterController2D::Flip() {
  m_FacingRight = !m_FacingRight;
  Vec3 s = transform().localScale();
  s.x = -s.x;
  transform().setLocalScale(s);
}

void CharacterController2D::reflect(Reflector& r) {
  r.field("m_JumpForce", m_JumpForce);
  r.field("m_RollForce", m_RollForce);
  r.field("m_MovementSmoothing", m_MovementSmoothing);
  r.field("m_FacingRight", m_FacingRight);
}

}  // namespace tf
