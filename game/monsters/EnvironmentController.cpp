#include "game/monsters/EnvironmentController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/core/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnvironmentState.h"
#include "game/player/PlayerState.h"

namespace tf {

EnvironmentController::EnvironmentController() = default;
EnvironmentController::~EnvironmentController() = default;

void EnvironmentController::reflect(Reflector& r) {
  r.field("border", border);
  r.field("player", player);
  r.field("enemyController", enemyController);
}

std::string EnvironmentController::environmentPath(int mode) {
  switch (mode) {
    case 1: return "Environment/Forest/Forest";
    case 2: return "Environment/Cave/Cave";
    case 3: return "Environment/Swamp/Swamp";
    case 4: return "Environment/Desert/Desert";
    case 5: return "Environment/RainForest/RainForest";
    case 6: return "Environment/Volcano/Volcano";
    case 7: return "Environment/Snow/Snow";
    default: return "Environment/Training/TrainingGround";
  }
}

void EnvironmentController::loadEnvironment(int mode, const std::vector<HuntMonsterInfo>& monsterInfos) {
  startRoutine(loading(mode, monsterInfos));
}

Routine EnvironmentController::loading(int mode, std::vector<HuntMonsterInfo>) {
  UiManager::shared(engine()).isLoading = true;
  unloadEnvironemnt();
  const std::string path = environmentPath(mode);
  auto request = engine().assets().loadAsync<Prefab>(path);
  while (!request.isDone()) co_await nextFrame();
  if (!request.asset()) {
    // A missing map is a broken build; say so, and do not keep the curtain closed for ever.
    log::error("environment \"{}\" did not load: {}", path, request.error());
    UiManager::shared(engine()).isLoading = false;
    co_return;
  }
  GameObject& env = request.asset()->instantiate(scene(), &gameObject());
  environment_ = &env;
  state = env.getComponent<EnvironmentState>();
  if (state) ground = state->ground;
  if (player) originalPosPlayer = player->position();
  if (border) originalPosBoreder = border->position();
  gamePlay = true;
  UiManager::shared(engine()).isLoading = false;
}

void EnvironmentController::spawnEnemy() {
  if (!enemyController) return;
  enemyController->mainMonsterCount = 0;
  enemyController->starEnvrionmentRoute();
}

void EnvironmentController::unloadEnvironemnt() {
  if (!ground) return;
  ground.reset();
  if (GameObject* env = environment_.get()) scene().destroy(*env);
  environment_.reset();
  state.reset();
  if (player) player->setPosition(originalPosPlayer);
  if (border) border->setPosition(originalPosBoreder);
  resetLocalPlayer();
  gamePlay = false;
  engine().assets().releaseUnused();
  if (enemyController) enemyController->clear();
  resetLocalPlayer();
}

void EnvironmentController::resetLocalPlayer() {
  if (auto* ui = scene().findObjectOfType<UiManager>())
    if (PlayerState* p = ui->getPlayer()) p->reset();
}

}  // namespace tf
