#pragma once
// One of the hunter's hurt boxes. A monster attack whose collider enters it hurts the hunter
// through the defences; beam and flame hazards call rayCastHit with their own values. Every
// copy of a player reacts (flinch, invulnerability); only the local player's hit points,
// gauges and status effects change.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class PlayerState;

class PlayerDamageTrigger : public Component {
 public:
  Ref<PlayerState> player;

  void reflect(Reflector& r) override;
  void onTriggerEnter2D(Collider2D& other) override;

  // Element order of hazard damage: raw, fire, ice, thunder, poison, acid, dark. False when the
  // hunter could not be hit.
  bool rayCastHit(int damage, int fireDamge, int iceDamage, int thunderDamage, int posionDamage, int acidDamage,
                  int darkDamage, float stun, float pgudge, bool reaction);
  // Raw damage less the defence, at least 1, plus each element less its defence, not below 0.
  int damageCalculation(int damage, int fireDamge, int iceDamage, int thunderDamage, int acidDamage,
                        int darkDamage) const;

 private:
  void fillPoison(float gauge, int posionDamage);
  void fillStun(float gauge);
};

}  // namespace tf
