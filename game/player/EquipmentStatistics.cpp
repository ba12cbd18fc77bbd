/*
 * Computes a player's fighting numbers from armour, bow and skills. rebuild() resets everything
 * but the arrow strengths, takes the defences at the armour's level, then applies the set bonus
 * and last the skills. bowDamage() stands apart: it touches no statistics and returns the bow's
 * damage at its level for the arrows to carry.
 */
#include "game/player/EquipmentStatistics.h"

#include "game/data/ArmorInfo.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/WeaponInfo.h"

#include <algorithm>
#include <string>

namespace tf {
namespace {

namespace C = CatalogueCodes;
using Stats = EquipmentStatistics;

// This order is the index order of staminaCosts() and setStaminaCosts(), so a change here must be
// matched by whoever reads or fills those arrays.
constexpr std::array<float Stats::*, 6> kStaminaCosts{&Stats::runningstaminaCost, &Stats::walkingstaminRecover,
                                                      &Stats::idleStaminaReovery, &Stats::rollstaminaCost,
                                                      &Stats::jumpStaminaCost,    &Stats::attackPullStaminaCost};

// trunc(v × d + 0.5) in single precision, as the bonus keys raise a defence.
int raised(float v, int d) { return static_cast<int>(v * static_cast<float>(d) + 0.5f); }

}  // namespace

void EquipmentStatistics::rebuild(const ArmorInfo& armor, const WeaponInfo& weapon, int armorLevel,
                                  const std::vector<int>& skills) {
  const std::array<float, 3> held = arrowBaseStrength;
  *this = EquipmentStatistics{};
  arrowBaseStrength = held;

  // Defences at the armour's level; d0 is what skill 12 scales.
  const C::Defence def = C::defenceAtLevel(C::decodeDefence(armor.Defence), C::decodeArmorMax(armor.Max), armorLevel);
  // Kept from before the set bonus, so skill 12 scales the armour's own defence and not the raised
  // one.
  const int d0 = def.base;
  defence = d0;
  fireDefence = def.elements.value[C::Fire];
  IceDefence = def.elements.value[C::Ice];
  thunderDefence = def.elements.value[C::Thunder];
  posionDefence = def.elements.value[C::Poison];
  acidDefence = def.elements.value[C::Acid];
  darkDefence = def.elements.value[C::Dark];

  // The bonus has to come before the skills: several of its keys assign their percentage, which
  // would wipe out what a skill had added.
  if (armor.Index == weapon.Index && !armor.SpecialName.empty()) applySetBonus(armor, armorLevel);
  for (int code : skills) applySkill(code, d0);
}

std::array<float, 6> EquipmentStatistics::staminaCosts() const {
  std::array<float, 6> costs{};
  for (std::size_t i = 0; i < costs.size(); ++i) costs[i] = this->*kStaminaCosts[i];
  return costs;
}

// Values set here last until the next rebuild(), which starts from the defaults again.
void EquipmentStatistics::setStaminaCosts(const std::array<float, 6>& costs) {
  for (std::size_t i = 0; i < costs.size(); ++i) this->*kStaminaCosts[i] = costs[i];
}

BowDamage EquipmentStatistics::bowDamage(const WeaponInfo& weapon, int weaponLevel) {
  const C::Attack atk = C::attackAtLevel(C::decodeAttack(weapon.Attack), C::decodeBowMax(weapon.Max), weaponLevel);
  BowDamage bow;
  bow.base = atk.base;
  // Copied index by index, so the catalogue's element order has to agree with BowDamage::Element.
  for (int e = 0; e < C::kElementCount; ++e)
    if (atk.elements.present[e]) bow.elements[e] = atk.elements.value[e];
  return bow;
}

void EquipmentStatistics::applySetBonus(const ArmorInfo& armor, int armorLevel) {
  const C::ArmorMax max = C::decodeArmorMax(armor.Max);
  for (const auto& [key, value] : C::decodeSpecialEffect(armor.SpecialEffect)) {
    // Grows with the armour level: value 0.1 and 0.02 per level give 0.16 at level 3. For a
    // defence the gain is rounded to the nearest whole number, so 0.25 on 50 adds 13.
    const float b = value + max.bonusPerLevel * static_cast<float>(armorLevel);
    if (key == "ATK")
      rawDamageExtraPercent = b;
    else if (key == "FATK")
      fireDamageExtraPercent = b;
    else if (key == "IATK")
      iceDamageExtraPercent = b;
    else if (key == "TATK")
      thunderDamageExtraPercent = b;
    else if (key == "DATK")
      darkdamageExtraPecent = b;
    else if (key == "AATK")
      acidDamageExtraPercent = b;
    else if (key == "PN")
      posionDamageExtraPercent = b;
    else if (key == "CC")
      critialChance += b;
    else if (key == "CD")
      criticalDamageMultipler += b;
    else if (key == "DF")
      defence += raised(b, defence);
    else if (key == "FDF")
      fireDefence += raised(b, fireDefence);
    else if (key == "IDF")
      IceDefence += raised(b, IceDefence);
    else if (key == "TDF")
      thunderDefence += raised(b, thunderDefence);
    else if (key == "HR") {
      // Half of the bonus goes to the amount and all of it comes off the delay: 0.2 turns the
      // default 0.3 and 1.0 into 0.4 and 0.8.
      recoverablePercent += b * 0.5f;
      recoverableDelay -= b;
    } else if (key == "DR")
      HPDrain = b;
    else if (key == "AC")
      coatingEffectiveness = b;
    else if (key == "SM") {
      for (float Stats::*cost : kStaminaCosts) this->*cost -= this->*cost * b;
    } else if (key == "CGC") {
      chargeLevel2CritialChance += b;
      chargeLevel3CritialChance += b;
    } else if (key == "CGD") {
      chargeLevel2CriticalDamage += b;
      chargeLevel3CriticalDamage += b;
    } else if (key == "CGR")
      chargeRate -= chargeRate * b;
  }
}

void EquipmentStatistics::applySkill(int code, int baseDefence) {
  // The last two digits name the skill and the digits from ten thousand up give its level: 30011
  // is skill 11 at level 3, adding 0.15 to raw damage. An id without a case changes nothing.
  const int id = code % 100;
  const float level = static_cast<float>(code / 10000);
  switch (id) {
    case 11: rawDamageExtraPercent += 0.05f * level; break;
    case 32: fireDamageExtraPercent += 0.05f * level; break;
    case 33: iceDamageExtraPercent += 0.05f * level; break;
    case 34: thunderDamageExtraPercent += 0.05f * level; break;
    case 35: darkdamageExtraPecent += 0.05f * level; break;
    case 22: acidDamageExtraPercent += 0.05f * level; break;
    case 24: posionDamageExtraPercent += 0.05f * level; break;
    case 15: critialChance += 0.03f * level; break;
    case 25: criticalDamageMultipler += 0.1f * level; break;
    case 23: coatingEffectiveness += 0.1f * level; break;
    // Whole-number division comes first and the result is cut again: code 20012 on defence 60
    // gives 120, then 3.6, and adds 3.
    case 12: defence += static_cast<int>(0.03f * static_cast<float>((code * baseDefence) / 10000)); break;
    case 13:
      for (float Stats::*cost : kStaminaCosts)
        this->*cost = this->*cost + this->*cost * static_cast<float>(code) / -10000.0f * 0.08f;
      break;
    case 14:
      recoverablePercent += 0.03f * level;
      // The set bonus has already cut the delay, so this floor of 0.2 seconds covers both cuts
      // together.
      recoverableDelay = std::max(0.2f, recoverableDelay - 0.03f * level);
      break;
    case 20: chargeLevel = 2; break;
    case 21:
      // Replaces the strength carried over by rebuild(): 0.5 at level 1, 0.7 at level 3. With
      // skill 31 as well, the count goes from 1 to 3 arrows.
      arrowBaseStrength[1] = 0.4f + 0.1f * level;
      numArrowsToshoot += 1;
      break;
    case 31:
      arrowBaseStrength[2] = 0.4f + 0.1f * level;
      numArrowsToshoot += 1;
      break;
    default: break;
  }
}

}  // namespace tf
