#pragma once
// An area that hurts for a window: each time the object is enabled it waits delayTime, turns
// its damage box on for damageTime, turns it off and, if asked, goes. Whatever enters it shows
// the hit effect there.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class Collider2D;
class ParticleSystem;

class AOeDamageScript : public Component {
 public:
  bool destroyAfterDamage = false;
  float damageTime = 0, delayTime = 0;
  Ref<Collider2D> damageBox;  // carries the area's DamagePlayerObject
  Ref<ParticleSystem> effect;
  RoutineHandle damageroutine;

  void reflect(Reflector& r) override;
  void onEnable() override;
  void onTriggerEnter2D(Collider2D& other) override;

 private:
  Routine window();
};

}  // namespace tf
