#pragma once
// The fighting statistics that an armour set, a bow (each at its upgrade level) and the
// equipped skills give, as the player keeps them: the hurt boxes, the drinks and the arrows
// read them here. The rebuild is pure arithmetic, so that it can be checked case by case.
#include "game/player/BowDamage.h"

#include <array>
#include <vector>

namespace tf {

struct ArmorInfo;
struct WeaponInfo;

class EquipmentStatistics {
 public:
  int defence = 0, fireDefence = 0, IceDefence = 0, thunderDefence = 0, posionDefence = 0, acidDefence = 0,
      darkDefence = 0;
  float recoverablePercent = 0.3f, recoverableDelay = 1.0f, HPDrain = 0, coatingEffectiveness = 0;
  float rawDamageExtraPercent = 0, fireDamageExtraPercent = 0, iceDamageExtraPercent = 0, thunderDamageExtraPercent = 0,
        posionDamageExtraPercent = 0, darkdamageExtraPecent = 0, acidDamageExtraPercent = 0, critialChance = 0.1f,
        criticalDamageMultipler = 0.5f;
  // The coatings put on in the hunt: a rebuild discards them.
  float powerCloatingMultipler = 0, criticalCloatingChance = 0, criticalCloatingDamageMultiper = 0,
        posioncloatingDamage = 0;
  float chargeLevel2Damage = 0.5f, chargeLevel2CritialChance = 0.1f, chargeLevel2CriticalDamage = 0.3f,
        chargeLevel3Damage = 1.0f, chargeLevel3CritialChance = 0.2f, chargeLevel3CriticalDamage = 0.5f;
  int numArrowsToshoot = 1;
  std::array<float, 3> arrowBaseStrength{1.0f, 0.5f, 0.5f};
  float runningstaminaCost = 0.002f, walkingstaminRecover = 0.001f, idleStaminaReovery = 0.005f, rollstaminaCost = 0.2f,
        jumpStaminaCost = 0.2f, attackPullStaminaCost = 0.0008f;
  float chargeRate = 0.2f;  // seconds per charge stage
  float chargeLevel = 1;    // highest extra charge level: 1 = up to level 2, 2 = up to level 3

  // Everything starts over from the equipment, except an arrow strength that no equipped skill
  // sets: that one keeps what the player has. The bow counts only for the set bonus, which
  // needs the bow of the armour's set.
  void rebuild(const ArmorInfo& armor, const WeaponInfo& weapon, int armorLevel, const std::vector<int>& skills);

  // In the movement's order: running cost, walking recovery, resting recovery, roll cost, jump
  // cost, bow-pull cost.
  std::array<float, 6> staminaCosts() const;
  void setStaminaCosts(const std::array<float, 6>& costs);

  // What every arrow of the player carries. The movement keeps it for its arrows.
  static BowDamage bowDamage(const WeaponInfo& weapon, int weaponLevel);

 private:
  void applySetBonus(const ArmorInfo& armor, int armorLevel);
  void applySkill(int code, int baseDefence);
};

}  // namespace tf
