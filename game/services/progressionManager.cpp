#include "game/services/progressionManager.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

namespace tf {

progressionManager::Shared& progressionManager::shared(Engine& engine) { return engine.slot<Shared>(); }

void progressionManager::reflect(Reflector& r) { r.field("attention", attention); }

void progressionManager::triggerTutorial() { log::info("tutorial start"); }

void progressionManager::bringUpNotification(GameObject& parentTogo) {
  if (!attention) return;
  GameObject& marker = attention->instantiate(scene(), &parentTogo);
  marker.transform().setPosition(parentTogo.transform().position() + Vec3{0.5f, 1.0f, 0});
}

}  // namespace tf
