#include "game/player/PlayerVitals.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/player/ArrowDamageReceiver.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"

#include <algorithm>

namespace tf {
namespace {

bool running(PlayerState& p, RoutineHandle h) { return h.valid() && p.engine().routines().isRunning(h); }

void stop(PlayerState& p, RoutineHandle& h) {
  if (running(p, h)) p.stopRoutine(h);
  h = {};
}

void show(const Ref<GameObject>& effect, bool on) {
  if (effect) effect->setActive(on);
}

// A timed drink raises a value; its origin keeps the value from before it. Both live as long
// as the player component the routine runs on.
template <class T> Routine wearOff(T& value, const T& origin, RoutineHandle& routine, float duration) {
  co_await seconds(duration);
  value = origin;
  routine = {};
}

// A drink of a kind already running first gives back the value from before that drink.
template <class T, class Raise>
void drink(PlayerState& p, T& value, T& origin, RoutineHandle& routine, float duration, Raise raise) {
  if (running(p, routine)) {
    p.stopRoutine(routine);
    value = origin;
  }
  origin = value;
  value = raise(value);
  routine = p.startRoutine(wearOff(value, origin, routine, duration));
}

}  // namespace

void PlayerVitals::reflect(Reflector& r) {
  r.field("invulnerableTimeHeavy", invulnerableTimeHeavy);
  r.field("invulnerableTimeLight", invulnerableTimeLight);
  r.field("damageTriggers", damageTriggers);
  r.field("poisonEffect", poisonEffect);
  r.field("sunnedSEffect", sunnedSEffect);
}

void PlayerVitals::reset() {
  posioned = stunned = false;
  posionedGudge = stunGudege = 0;
  HP = RecoverableHP = 100;
}

void PlayerVitals::hitPlayer(int damage, bool mode, bool reaction) {
  if (!hitable) return;
  if (owner_.isLocalPlayer()) {
    HP -= damage;
    RecoverableHP = HP + static_cast<int>(owner_.stats().recoverablePercent * static_cast<float>(damage));
  }
  PlayerMovement* m = owner_.getComponent<PlayerMovement>();
  if (HP <= 0) {
    stop(owner_, autoRecovery);
    RecoverableHP = 0;
    if (m) m->Die();
  } else {
    restartRefill();
  }
  if (!m) return;
  // A silent hit (a poison tick) only checks for the death animation.
  if (reaction) {
    m->Damaged(false, false);
    return;
  }
  m->Damaged(mode, true);
}

void PlayerVitals::restartRefill() {
  stop(owner_, autoRecovery);
  autoRecovery = owner_.startRoutine(refill(owner_.stats().recoverableDelay));
}

Routine PlayerVitals::refill(float delay) {
  while (HP < RecoverableHP) {
    HP += 1;
    co_await seconds(delay);
  }
  autoRecovery = {};
}

void PlayerVitals::becomePoisoned(int tickDamage) {
  posioned = true;
  owner_.startRoutine(poisoned(tickDamage));
}

Routine PlayerVitals::poisoned(int tickDamage) {
  show(poisonEffect, true);
  const double start = owner_.time().frameTime();
  // A tick while the hunter cannot be hit is lost; curing ends the ticks.
  while (posioned && owner_.time().frameTime() - start < 10 && HP > 0) {
    hitPlayer(tickDamage, false, true);
    co_await seconds(2);
  }
  show(poisonEffect, false);
  co_await seconds(0.5);
  posioned = false;
}

void PlayerVitals::becomeStunned() {
  stunned = true;
  owner_.startRoutine(stunnedRoutine());
}

Routine PlayerVitals::stunnedRoutine() {
  show(sunnedSEffect, true);
  PlayerMovement* m = owner_.getComponent<PlayerMovement>();
  if (m) {
    m->tiredWait = 3;
    m->externalCalledTired();
  }
  co_await seconds(3);
  if (m) m->tiredWait = 2;
  show(sunnedSEffect, false);
  stunned = false;
}

void PlayerVitals::drainHp() {
  const float share = owner_.stats().HPDrain;
  if (share <= 0 || hpdrainInporgress) return;
  hpdrainInporgress = true;
  owner_.startRoutine(drain(static_cast<int>(share * 100)));
}

Routine PlayerVitals::drain(int points) {
  for (int i = 0; i < points; ++i) {
    HP = std::min(100, HP + 1);
    RecoverableHP = std::min(100, RecoverableHP + 1);
    co_await seconds(0.5);
  }
  hpdrainInporgress = false;
}

void PlayerVitals::powerUp(float duration, float increase) {
  drink(owner_, owner_.stats().rawDamageExtraPercent, rawDamageOrigin, powerUpRoutine, duration,
        [&](float v) { return v + increase; });
}

void PlayerVitals::criticalUp(float duration, float increase) {
  drink(owner_, owner_.stats().critialChance, critOrigin, critUpRoutine, duration,
        [&](float v) { return v + increase; });
}

// Only the raw defence rises; the element defences stay.
void PlayerVitals::defenceUp(float duration, float increase) {
  drink(owner_, owner_.stats().defence, defenceOrigin, defenceRputine, duration,
        [&](int v) { return v + static_cast<int>(increase * static_cast<float>(v)); });
}

bool PlayerVitals::firstTouchInStep(GameObject& attack, std::int64_t step) {
  if (lastAttack == &attack && step - lastAttackStep <= 1) return false;
  lastAttack = &attack;
  lastAttackStep = step;
  return true;
}

// Arrow damage only ever lowers a monster: a reference that is no monster here, or a negative
// amount that would heal one, is refused.
void PlayerVitals::damageMonster(GameObject* enemy, int damage) {
  ArrowDamageReceiver* state = enemy ? enemy->getComponentInChildren<ArrowDamageReceiver>(true) : nullptr;
  if (!state) {
    log::warn("CmdDamage from player {} names no monster on this host; dropped", owner_.netId());
    return;
  }
  if (damage < 0) {
    log::warn("CmdDamage from player {} with damage {} refused: damage is never negative", owner_.netId(), damage);
    return;
  }
  state->loseHitPoints(damage);
}

}  // namespace tf
