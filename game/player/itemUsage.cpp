#include "game/player/itemUsage.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"

#include <algorithm>

namespace tf {
namespace {
void heal(PlayerState& p, int amount) {
  p.HP = std::min(100, p.HP + amount);
  p.RecoverableHP = std::min(100, p.RecoverableHP + amount);
}
}  // namespace

void itemUsage::reflect(Reflector& r) { r.field("effect", effect); }

void itemUsage::doEffect(PlayerState& player) {
  double removeAfter = 0;
  if (effect == "Potion") {
    heal(player, 40);
    removeAfter = 1.5;
  } else if (effect == "Double Potion") {
    heal(player, 80);
    removeAfter = 3;
  } else if (effect == "Full Potion") {
    player.posioned = false;
    heal(player, 100);
    removeAfter = 2;
  } else if (effect == "Antidote") {
    player.posioned = false;
    removeAfter = 1.5;
  // ---- drinks and coatings ----
  } else if (effect == "Energy Juice") {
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
    player.powerCloatingMultipler = player.coatingEffectiveness * 0.2f + 0.2f;
    removeAfter = 2;
  } else if (effect == "Critical Coating") {
    player.criticalCloatingChance = player.coatingEffectiveness * 0.1f + 0.1f;
    removeAfter = 2;
  } else if (effect == "Poison Coating") {
    player.posioncloatingDamage = player.coatingEffectiveness * 10 + 10;
    removeAfter = 2;
  // ---- end of drinks and coatings ----
  } else {
    return;  // a name this effect object does not know: nothing happens and it stays
  }
  scene().destroy(gameObject(), removeAfter);
}

}  // namespace tf
