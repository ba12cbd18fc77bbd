/*
 * Turns a monster's contact or ray into lost hit points, poison and stun. onTriggerEnter2D and
 * rayCastHit both check that the hunter can be hit, reduce the damage through damageCalculation,
 * hand the sum to hitPlayer and then fill the two gauges. The gauges and the hitable flag live in
 * the player's vitals, so all hurt boxes of one hunter share them.
 */
#include "game/player/PlayerDamageTrigger.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/player/ContactHazard.h"
#include "game/player/PlayerState.h"
#include "game/player/TrainingTarget.h"
#include "game/services/progressionManager.h"

#include <algorithm>

namespace tf {

void PlayerDamageTrigger::reflect(Reflector& r) { r.field("player", player); }

// Each part is cut off on its own, so spare defence against one element does not soak up another.
// Damage 30 against defence 50 with fire 12 against 5 gives 1 + 7 = 8. The player must be set.
int PlayerDamageTrigger::damageCalculation(int damage, int fireDamge, int iceDamage, int thunderDamage, int acidDamage,
                                           int darkDamage) const {
  const EquipmentStatistics& s = player->stats();
  return std::max(1, damage - s.defence) + std::max(0, fireDamge - s.fireDefence) +
         std::max(0, iceDamage - s.IceDefence) + std::max(0, thunderDamage - s.thunderDefence) +
         std::max(0, acidDamage - s.acidDefence) + std::max(0, darkDamage - s.darkDefence);
}

void PlayerDamageTrigger::onTriggerEnter2D(Collider2D& other) {
  if (!player) return;
  // During the tutorial a contact is a training target being reached, never a hit.
  if (progressionManager::shared(engine()).tutorialInprogress) {
    if (auto* target = other.gameObject().getComponent<TrainingTarget>()) target->targetReached();
    return;
  }
  if (!player->vitals().hitable) return;
  // The hazard sits on the collider's object or on the body that collider belongs to.
  ContactHazard* attack = other.gameObject().getComponent<ContactHazard>();
  if (!attack)
    if (Rigidbody2D* body = other.attachedRigidbody()) attack = body->gameObject().getComponent<ContactHazard>();
  if (!attack) return;
  // One hazard can enter several hurt boxes in the same physics step; it counts once per step.
  if (!player->vitals().firstTouchInStep(attack->hazardObject(), time().fixedStepCount())) return;
  attack->hit();  // first: a static bullet's discharge turns its reaction light
  const HazardDamage& a = attack->contactDamage();
  const int elementConvert = attack->elementConversion();
  if (elementConvert == 0)
    player->hitPlayer(
        damageCalculation(a.damage, a.fireDamge, a.iceDamage, a.thunderDamage, a.acidDamage, a.darkDamage),
        a.damageReactionMode, false);
  else if (elementConvert == 1)  // its thunder meets the ice defence and its ice the thunder defence
    player->hitPlayer(
        damageCalculation(a.damage, a.fireDamge, a.thunderDamage, a.iceDamage, a.acidDamage, a.darkDamage),
        a.damageReactionMode, false);
  fillPoison(a.posionGudge, a.posionDamage);
  fillStun(a.stunGudge);
}

// There is no once-per-step check here, so a repeated ray hits again whenever the hunter is
// hitable.
bool PlayerDamageTrigger::rayCastHit(int damage, int fireDamge, int iceDamage, int thunderDamage, int posionDamage,
                                     int acidDamage, int darkDamage, float stun, float pgudge, bool reaction) {
  if (!player || !player->vitals().hitable) return false;
  player->hitPlayer(damageCalculation(damage, fireDamge, iceDamage, thunderDamage, acidDamage, darkDamage), reaction,
                    false);
  fillPoison(pgudge, posionDamage);
  fillStun(stun);
  return true;
}

// Nothing gathers while the hunter is poisoned. Two gauges of 0.6 make 1.2, which reaches 1:
// poison damage 8 against defence 5 then starts poison with a tick of 3, and the surplus 0.2 is
// dropped.
void PlayerDamageTrigger::fillPoison(float gauge, int posionDamage) {
  PlayerVitals& v = player->vitals();
  if (!player->isLocalPlayer() || v.posioned) return;
  v.posionedGudge += gauge;
  if (v.posionedGudge < 1) return;
  // Poison the defence fully absorbs never starts; the gauge empties either way.
  const int tick = posionDamage - player->stats().posionDefence;
  if (tick > 0) v.becomePoisoned(tick);
  v.posionedGudge = 0;
}

// About half of the hits count, by a random draw. With a gauge of 0.4 it takes three counted hits
// (0.4, 0.8, 1.2) to stun, after which the gauge starts again from 0.
void PlayerDamageTrigger::fillStun(float gauge) {
  PlayerVitals& v = player->vitals();
  if (!player->isLocalPlayer() || v.stunned || gauge <= 0) return;
  if (random().value() >= 0.5f) return;
  v.stunGudege += gauge;
  if (v.stunGudege < 1) return;
  v.becomeStunned();
  v.stunGudege = 0;
}

}  // namespace tf
