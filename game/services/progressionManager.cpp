#include "game/services/progressionManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace tf {

progressionManager::Shared& progressionManager::shared(Engine& engine) { return engine.slot<Shared>(); }

void progressionManager::triggerTutorial() { log::info("tutorial start"); }

}  // namespace tf
