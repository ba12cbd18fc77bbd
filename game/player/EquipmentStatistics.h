#pragma once
// The fighting statistics that an armour set, a bow (each at its upgrade level) and the
// equipped skills give. Pure arithmetic, so that it can be checked case by case; PlayerState
// stores the result and hands parts of it to the movement and the arrows.
#include "game/data/ArmorInfo.h"
#include "game/data/WeaponInfo.h"
#include "game/player/BowDamage.h"

#include <array>
#include <vector>

namespace tf {

class EquipmentStatistics {
 public:
  // Damage-related slots: 0 raw, 1 fire, 2 ice, 3 poison, 4 dark, 5 acid, 6-9 unused,
  // 10 critical chance, 11 critical multiplier, 12 thunder.
  enum DamageSlot { Raw = 0, Fire = 1, Ice = 2, Poison = 3, Dark = 4, Acid = 5, CritChance = 10, CritMultiplier = 11, Thunder = 12 };

  struct Values {
    // defence, fire, ice, thunder, poison, acid, dark
    std::array<int, 7> defences{};
    std::array<float, 2> recovery{0.3f, 1.0f};  // recoverable share, refill delay
    std::array<float, 13> damage{};
    // running cost, walking recovery, resting recovery, roll cost, jump cost, bow-pull cost
    std::array<float, 6> stamina{0.002f, 0.001f, 0.005f, 0.2f, 0.2f, 0.0008f};
    // level 2 damage, critical chance, critical damage; the same for level 3
    std::array<float, 6> charge{0.5f, 0.1f, 0.3f, 1.0f, 0.2f, 0.5f};
    float drain = 0;
    float coatingEffectiveness = 0;
    float chargeRate = 0.2f;
    float chargeLevel = 1;
    int numArrowsToshoot = 1;
    // Only the strengths a skill sets; the others keep what the player has.
    std::array<bool, 3> strengthSet{};
    std::array<float, 3> arrowBaseStrength{1.0f, 0.5f, 0.5f};
    BowDamage bow;
  };

  static Values compute(const ArmorInfo& armor, const WeaponInfo& weapon, int armorLevel, int weaponLevel,
                        const std::vector<int>& skills);

 private:
  static void applySetBonus(Values& v, const ArmorInfo& armor, int armorLevel);
  static void applySkill(Values& v, int code, int baseDefence);
};

}  // namespace tf
