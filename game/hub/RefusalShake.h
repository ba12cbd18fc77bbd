#pragma once
// The hub panels' refusal shake: the objects jitter about their places, harder as it goes on,
// and stand back in place when the time is up. The caller runs it as a routine of its own.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class Engine;
class Transform;

namespace RefusalShake {

Routine shake(Engine& engine, std::vector<Ref<Transform>> toShake, float time);

}  // namespace RefusalShake
}  // namespace tf
