#pragma once
// Something a monster holds in an animation and then hurls: the throwRb cue lets the animation
// go and pushes the body (backward along x when direction is false).
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class Animator;
class Rigidbody2D;

class throwObject : public Component {
 public:
  Vec3 initialForce;
  Ref<Rigidbody2D> rb;
  Ref<Animator> animator;
  bool direction = true;

  void reflect(Reflector& r) override;

  void throwRb();
};

}  // namespace tf
