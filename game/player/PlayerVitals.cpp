#include "game/player/PlayerVitals.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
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

// A timed drink: which value it raises, where the value from before it is kept, and its routine.
template <class T>
struct Drink {
  T PlayerState::*value;
  T PlayerState::*origin;
  RoutineHandle PlayerState::*routine;
};

template <class T>
Routine wearOff(PlayerState& p, Drink<T> d, float duration) {
  co_await seconds(duration);
  p.*d.value = p.*d.origin;
  p.*d.routine = {};
}

// A drink of a kind already running first gives back the value from before that drink.
template <class T, class Raise>
void drink(PlayerState& p, Drink<T> d, float duration, Raise raise) {
  if (running(p, p.*d.routine)) {
    p.stopRoutine(p.*d.routine);
    p.*d.value = p.*d.origin;
  }
  p.*d.origin = p.*d.value;
  p.*d.value = raise(p.*d.value);
  p.*d.routine = p.startRoutine(wearOff(p, d, duration));
}

}  // namespace

void PlayerVitals::hitPlayer(PlayerState& p, int damage, bool mode, bool reaction) {
  if (!p.hitable) return;
  if (p.isLocalPlayer()) {
    p.HP -= damage;
    p.RecoverableHP = p.HP + static_cast<int>(p.recoverablePercent * static_cast<float>(damage));
  }
  PlayerMovement* m = p.getComponent<PlayerMovement>();
  if (p.HP <= 0) {
    stop(p, p.autoRecovery);
    p.RecoverableHP = 0;
    if (m) m->Die();
  } else {
    restartRefill(p);
  }
  if (!m) return;
  // A silent hit (a poison tick) only checks for the death animation.
  if (reaction) {
    m->Damaged(false, false);
    return;
  }
  m->Damaged(mode, true);
  // A flinch is no time to be hit again: the flame's other rays and the next frames would
  // land before the window after the flinch begins. The window ends it as usual.
  if (m->damaged) p.hitable = false;
}

void PlayerVitals::restartRefill(PlayerState& p) {
  stop(p, p.autoRecovery);
  p.autoRecovery = p.startRoutine(refill(p, p.recoverableDelay));
}

Routine PlayerVitals::refill(PlayerState& p, float delay) {
  while (p.HP < p.RecoverableHP) {
    p.HP += 1;
    co_await seconds(delay);
  }
  p.autoRecovery = {};
}

void PlayerVitals::becomePoisoned(PlayerState& p, int tickDamage) {
  p.posioned = true;
  p.startRoutine(poisoned(p, tickDamage));
}

Routine PlayerVitals::poisoned(PlayerState& p, int tickDamage) {
  show(p.poisonEffect, true);
  const double start = p.time().frameTime();
  // A tick while the hunter cannot be hit is lost; curing ends the ticks.
  while (p.posioned && p.time().frameTime() - start < 10 && p.HP > 0) {
    hitPlayer(p, tickDamage, false, true);
    co_await seconds(2);
  }
  show(p.poisonEffect, false);
  co_await seconds(0.5);
  p.posioned = false;
}

void PlayerVitals::becomeStunned(PlayerState& p) {
  p.stunned = true;
  p.startRoutine(stunnedRoutine(p));
}

Routine PlayerVitals::stunnedRoutine(PlayerState& p) {
  show(p.sunnedSEffect, true);
  PlayerMovement* m = p.getComponent<PlayerMovement>();
  if (m) {
    m->tiredWait = 3;
    m->externalCalledTired();
  }
  co_await seconds(3);
  if (m) m->tiredWait = 2;
  show(p.sunnedSEffect, false);
  p.stunned = false;
}

void PlayerVitals::drainHp(PlayerState& p) {
  if (p.HPDrain <= 0 || p.hpdrainInporgress) return;
  p.hpdrainInporgress = true;
  p.startRoutine(drain(p, static_cast<int>(p.HPDrain * 100)));
}

Routine PlayerVitals::drain(PlayerState& p, int points) {
  for (int i = 0; i < points; ++i) {
    p.HP = std::min(100, p.HP + 1);
    p.RecoverableHP = std::min(100, p.RecoverableHP + 1);
    co_await seconds(0.5);
  }
  p.hpdrainInporgress = false;
}

void PlayerVitals::powerUp(PlayerState& p, float duration, float increase) {
  drink(p, Drink<float>{&PlayerState::rawDamageExtraPercent, &PlayerState::rawDamageOrigin, &PlayerState::powerUpRoutine},
        duration, [&](float v) { return v + increase; });
}

void PlayerVitals::criticalUp(PlayerState& p, float duration, float increase) {
  drink(p, Drink<float>{&PlayerState::critialChance, &PlayerState::critOrigin, &PlayerState::critUpRoutine}, duration,
        [&](float v) { return v + increase; });
}

// Only the raw defence rises; the element defences stay.
void PlayerVitals::defenceUp(PlayerState& p, float duration, float increase) {
  drink(p, Drink<int>{&PlayerState::defence, &PlayerState::defenceOrigin, &PlayerState::defenceRputine}, duration,
        [&](int v) { return v + static_cast<int>(increase * static_cast<float>(v)); });
}

// Arrow damage only ever lowers a monster: a reference that is no monster here, or a negative
// amount that would heal one, is refused.
void PlayerVitals::damageMonster(PlayerState& p, GameObject* enemy, int damage) {
  ArrowDamageReceiver* state = enemy ? enemy->getComponentInChildren<ArrowDamageReceiver>(true) : nullptr;
  if (!state) {
    log::warn("CmdDamage from player {} names no monster on this host; dropped", p.netId());
    return;
  }
  if (damage < 0) {
    log::warn("CmdDamage from player {} with damage {} refused: damage is never negative", p.netId(), damage);
    return;
  }
  state->loseHitPoints(damage);
}

}  // namespace tf
