/*
 * Asks the scene at start-up for a delayed destruction.
 */
#include "game/monsters/selfDestory.h"

#include "engine/scene/Scene.h"

namespace tf {

void selfDestory::start() { scene().destroy(gameObject(), 1.0); }

}  // namespace tf
