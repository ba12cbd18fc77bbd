#pragma once
// The small 2D character controller shared by the player and every monster. It drives the
// Rigidbody2D on its own object: smoothed horizontal speed, jump force, roll impulse. Facing
// changes only through Flip(); Move never turns the character.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class CharacterController2D : public Component {
 public:
  float m_JumpForce = 400;
  float m_RollForce = 0;
  float m_MovementSmoothing = 0.05f;
  bool m_FacingRight = true;  // facing +x

  // Smooth-damps the horizontal velocity toward move × 10 and keeps the vertical one; then an
  // upward force of m_JumpForce if jump (on every call, grounded or not), and a horizontal
  // impulse of m_RollForce the way the character faces if roll.
  void Move(float move, bool roll, bool jump);
  void Flip();  // toggles m_FacingRight and mirrors the object's horizontal scale

  void reflect(Reflector& r) override;

 private:
  Rigidbody2D* body();

  Ref<Rigidbody2D> body_;
  float smoothingVelocity_ = 0;
};

}  // namespace tf
