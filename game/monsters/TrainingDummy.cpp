/*
 * Each physics step, once the state has begun and hp remains, it checks the stun gauge and then
 * the poison level; the stun itself runs as a routine beside these checks.
 */
#include "game/monsters/TrainingDummy.h"

#include "engine/reflect/Reflector.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/MonsterPoison.h"

namespace tf {

void TrainingDummy::reflect(Reflector& r) {
  r.field("state", state);
  r.field("stunEffect", stunEffect);
  r.field("posionEffect", posionEffect);
}

void TrainingDummy::fixedUpdate() {
  if (!state || !state->begun() || state->remainHp.get() <= 0) return;
  if (state->isServer() && !stunned && state->stunTriggerLimit > 0 && state->stunLmit >= state->stunTriggerLimit) {
    // Zero is below any positive limit, so the next step does not see a full gauge again.
    state->stunLmit = 0;
    startRoutine(stun());
  }
  MonsterPoison::checkPostionLevel(*this, *state, posionEffect);
}

Routine TrainingDummy::stun() {
  stunned = true;
  if (stunEffect) stunEffect->setActive(true);
  co_await seconds(kStunSeconds);
  if (stunEffect) stunEffect->setActive(false);
  stunned = false;
}

}  // namespace tf
