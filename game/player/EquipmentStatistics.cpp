#include "game/player/EquipmentStatistics.h"

#include "game/data/CatalogueCodes.h"

#include <algorithm>
#include <string>

namespace tf {
namespace {

using C = CatalogueCodes;

// Defence slots of Values::defences.
enum { Def = 0, DefFire, DefIce, DefThunder, DefPoison, DefAcid, DefDark };

// trunc(v × d + 0.5) in single precision, as the bonus keys raise a defence.
int raised(float v, int d) { return static_cast<int>(v * static_cast<float>(d) + 0.5f); }

}  // namespace

EquipmentStatistics::Values EquipmentStatistics::compute(const ArmorInfo& armor, const WeaponInfo& weapon,
                                                         int armorLevel, int weaponLevel,
                                                         const std::vector<int>& skills) {
  Values v;
  v.damage[CritChance] = 0.1f;
  v.damage[CritMultiplier] = 0.5f;

  // Defences at the armour's level; d0 is what skill 12 scales.
  const C::Defence def = C::defenceAtLevel(C::decodeDefence(armor.Defence), C::decodeArmorMax(armor.Max), armorLevel);
  const int d0 = def.base;
  v.defences[Def] = d0;
  v.defences[DefFire] = def.elements.value[C::Fire];
  v.defences[DefIce] = def.elements.value[C::Ice];
  v.defences[DefThunder] = def.elements.value[C::Thunder];
  v.defences[DefPoison] = def.elements.value[C::Poison];
  v.defences[DefAcid] = def.elements.value[C::Acid];
  v.defences[DefDark] = def.elements.value[C::Dark];

  if (armor.Index == weapon.Index && !armor.SpecialName.empty()) applySetBonus(v, armor, armorLevel);

  const C::Attack atk = C::attackAtLevel(C::decodeAttack(weapon.Attack), C::decodeBowMax(weapon.Max), weaponLevel);
  v.bow.base = atk.base;
  for (int e = 0; e < C::kElementCount; ++e)
    if (atk.elements.present[e]) v.bow.elements[e] = atk.elements.value[e];

  for (int code : skills) applySkill(v, code, d0);
  return v;
}

void EquipmentStatistics::applySetBonus(Values& v, const ArmorInfo& armor, int armorLevel) {
  const C::ArmorMax max = C::decodeArmorMax(armor.Max);
  for (const auto& [key, value] : C::decodeSpecialEffect(armor.SpecialEffect)) {
    const float b = value + max.bonusPerLevel * static_cast<float>(armorLevel);
    if (key == "ATK") v.damage[Raw] = b;
    else if (key == "FATK") v.damage[Fire] = b;
    else if (key == "IATK") v.damage[Ice] = b;
    else if (key == "TATK") v.damage[Thunder] = b;
    else if (key == "DATK") v.damage[Dark] = b;
    else if (key == "AATK") v.damage[Acid] = b;
    else if (key == "PN") v.damage[Poison] = b;
    else if (key == "CC") v.damage[CritChance] += b;
    else if (key == "CD") v.damage[CritMultiplier] += b;
    else if (key == "DF") v.defences[Def] += raised(b, v.defences[Def]);
    else if (key == "FDF") v.defences[DefFire] += raised(b, v.defences[DefFire]);
    else if (key == "IDF") v.defences[DefIce] += raised(b, v.defences[DefIce]);
    else if (key == "TDF") v.defences[DefThunder] += raised(b, v.defences[DefThunder]);
    else if (key == "HR") {
      v.recovery[0] += b * 0.5f;
      v.recovery[1] -= b;
    } else if (key == "DR") v.drain = b;
    else if (key == "AC") v.coatingEffectiveness = b;
    else if (key == "SM") {
      for (float& s : v.stamina) s -= s * b;
    } else if (key == "CGC") {
      v.charge[1] += b;
      v.charge[4] += b;
    } else if (key == "CGD") {
      v.charge[2] += b;
      v.charge[5] += b;
    } else if (key == "CGR") v.chargeRate -= v.chargeRate * b;
  }
}

void EquipmentStatistics::applySkill(Values& v, int code, int baseDefence) {
  const int id = code % 100;
  const float level = static_cast<float>(code / 10000);
  switch (id) {
    case 11: v.damage[Raw] += 0.05f * level; break;
    case 32: v.damage[Fire] += 0.05f * level; break;
    case 33: v.damage[Ice] += 0.05f * level; break;
    case 34: v.damage[Thunder] += 0.05f * level; break;
    case 35: v.damage[Dark] += 0.05f * level; break;
    case 22: v.damage[Acid] += 0.05f * level; break;
    case 24: v.damage[Poison] += 0.05f * level; break;
    case 15: v.damage[CritChance] += 0.03f * level; break;
    case 25: v.damage[CritMultiplier] += 0.1f * level; break;
    case 23: v.coatingEffectiveness += 0.1f * level; break;
    case 12: v.defences[Def] += static_cast<int>(0.03f * static_cast<float>((code * baseDefence) / 10000)); break;
    case 13:
      for (float& s : v.stamina) s = s + s * static_cast<float>(code) / -10000.0f * 0.08f;
      break;
    case 14:
      v.recovery[0] += 0.03f * level;
      v.recovery[1] = std::max(0.2f, v.recovery[1] - 0.03f * level);
      break;
    case 20: v.chargeLevel = 2; break;
    case 21:
      v.arrowBaseStrength[1] = 0.4f + 0.1f * level;
      v.strengthSet[1] = true;
      v.numArrowsToshoot += 1;
      break;
    case 31:
      v.arrowBaseStrength[2] = 0.4f + 0.1f * level;
      v.strengthSet[2] = true;
      v.numArrowsToshoot += 1;
      break;
    default: break;
  }
}

}  // namespace tf
