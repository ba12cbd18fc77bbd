/*
 * Applies one consumable to the player, chosen by the text in effect, and then schedules its own
 * object for removal. Changes go to the vitals, the statistics or the player's timed boosts. The
 * names are compared exactly, so the text in the asset must match a branch, including its capitals
 * and spaces.
 */
#include "game/player/itemUsage.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"

#include <algorithm>

namespace tf {
namespace {
// Both values rise by the same amount and stop at 100: with HP 75 and RecoverableHP 90, a heal of
// 40 leaves both at 100.
void heal(PlayerVitals& v, int amount) {
  v.HP = std::min(100, v.HP + amount);
  v.RecoverableHP = std::min(100, v.RecoverableHP + amount);
}
}  // namespace

void itemUsage::reflect(Reflector& r) { r.field("effect", effect); }

void itemUsage::doEffect(PlayerState& player) {
  PlayerVitals& vitals = player.vitals();
  EquipmentStatistics& stats = player.stats();
  double removeAfter = 0;
  if (effect == "Potion") {
    heal(vitals, 40);
    removeAfter = 1.5;
  } else if (effect == "Double Potion") {
    heal(vitals, 80);
    removeAfter = 3;
  } else if (effect == "Full Potion") {
    vitals.posioned = false;
    heal(vitals, 100);
    removeAfter = 2;
  } else if (effect == "Antidote") {
    vitals.posioned = false;
    removeAfter = 1.5;
    // ---- drinks and coatings ----
  } else if (effect == "Energy Juice") {
    // Without a movement component the juice has no effect but is still used up.
    if (auto* m = player.getComponent<PlayerMovement>()) m->noStaminCost(30);
    removeAfter = 1.5;
  } else if (effect == "Power Drink") {
    player.powerUp(60, 0.5f);
    removeAfter = 3;
  } else if (effect == "Critical Drink") {
    player.criticalUp(60, 0.2f);
    removeAfter = 3;
  } else if (effect == "Defence Drink") {
    player.defenceUp(60, 0.3f);
    removeAfter = 3;
  } else if (effect == "Power Coating") {  // a coating replaces the last one of its kind
    // An effectiveness of 0 gives 0.2, and 2 gives 0.6. The value is assigned, so repeated
    // coatings do not add up.
    stats.powerCloatingMultipler = stats.coatingEffectiveness * 0.2f + 0.2f;
    removeAfter = 2;
  } else if (effect == "Critical Coating") {
    stats.criticalCloatingChance = stats.coatingEffectiveness * 0.1f + 0.1f;
    removeAfter = 2;
  } else if (effect == "Poison Coating") {
    stats.posioncloatingDamage = stats.coatingEffectiveness * 10 + 10;
    removeAfter = 2;
    // ---- end of drinks and coatings ----
  } else {
    return;  // a name this effect object does not know: nothing happens and it stays
  }
  // The effect is already applied; the delay only keeps this object in the scene longer.
  scene().destroy(gameObject(), removeAfter);
}

}  // namespace tf
