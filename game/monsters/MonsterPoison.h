#pragma once
// The poison gauge of a monster behaviour (checkPostionLevel and its posioned routine). Every
// peer tests the gauge and shows the poison, but only the host's ticks take hit points. Each
// tick deals the poison of the last arrow that hit, read afresh, so a clean arrow during a
// poisoning makes the remaining ticks clean.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace tf {

class Component;
class EnemyState;
class GameObject;

namespace MonsterPoison {

inline constexpr int kTicks = 10;

// Call every physics step while the monster lives; the routine runs on the behaviour.
void checkPostionLevel(Component& behaviour, EnemyState& state, const Ref<GameObject>& posionEffect);
Routine posioned(Ref<EnemyState> state, Ref<GameObject> posionEffect);

}  // namespace MonsterPoison
}  // namespace tf
