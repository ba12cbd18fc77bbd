/*
 * Empties a full poison gauge and starts a routine that shows the effect and deals one tick a
 * second.
 */
#include "game/monsters/MonsterPoison.h"

#include "engine/scene/GameObject.h"
#include "game/monsters/EnemyState.h"

namespace tf {

void MonsterPoison::checkPostionLevel(Component& behaviour, EnemyState& state, const Ref<GameObject>& posionEffect) {
  // A trigger limit of 0 or less makes the monster immune.
  if (state.posionTriggerLimit <= 0 || state.posionlmit < state.posionTriggerLimit) return;
  state.posionlmit = 0;
  // A poisoning during another runs beside it.
  behaviour.startRoutine(posioned(&state, posionEffect));
}

Routine MonsterPoison::posioned(Ref<EnemyState> state, Ref<GameObject> posionEffect) {
  if (posionEffect) posionEffect->setActive(true);
  // The state is tested again after each wait, since the monster may be gone by then.
  for (int tick = 0; tick < kTicks && state; ++tick) {
    if (state->isServer()) {
      const Transform& at = posionEffect ? posionEffect->transform() : state->transform();
      state->posioned(state->currrentPosionDamage, at.position().xy());
    }
    co_await seconds(1);
  }
  if (posionEffect) posionEffect->setActive(false);
}

}  // namespace tf
