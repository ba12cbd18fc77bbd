#pragma once
// What a monster attack deals to the hunter it reaches: the same values on a contact hazard, a
// beam and a flame jet, under the same asset names.
namespace tf {

class PlayerDamageTrigger;
class Reflector;

struct HazardDamage {
  int damage = 0, fireDamge = 0, iceDamage = 0, thunderDamage = 0, posionDamage = 0, acidDamage = 0, darkDamage = 0;
  float stunGudge = 0, posionGudge = 0;
  bool damageReactionMode = false;  // heavy hit

  void reflectDamage(Reflector& r);
  // A ray of this hazard met the hurt box; false when the hunter could not be hit.
  bool hitByRay(PlayerDamageTrigger& box) const;
};

}  // namespace tf
