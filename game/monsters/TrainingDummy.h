#pragma once
// The behaviour of the practice dummy: it never moves or attacks, but takes poison like a
// large monster and, on the host, is stunned for 5 seconds when its stun gauge fills.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class EnemyState;

class TrainingDummy : public Component {
 public:
  static constexpr float kStunSeconds = 5;

  Ref<EnemyState> state;
  Ref<GameObject> stunEffect, posionEffect;
  bool stunned = false;

  void reflect(Reflector& r) override;
  void fixedUpdate() override;

 private:
  Routine stun();
};

}  // namespace tf
