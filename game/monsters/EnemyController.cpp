#include "game/monsters/EnemyController.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "game/core/UiManager.h"
#include "game/monsters/EnemyState.h"
#include "game/player/PlayerState.h"

namespace tf {

EnemyController::Shared& EnemyController::shared(Engine& engine) { return engine.slot<Shared>(); }

EnemyController::EnemyController() = default;
EnemyController::~EnemyController() = default;

void EnemyController::reflect(Reflector& r) { r.field("ui", ui); }

void EnemyController::starEnvrionmentRoute() {
  shared(engine()).gameInProgess = true;
  playerPos.clear();
  if (ui)
    for (const Ref<PlayerState>& p : ui->coPlayers)
      if (p) playerPos.emplace_back(&p->transform());
}

void EnemyController::clear() {
  std::vector<EnemyState*> monsters;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (auto* m = gameObject().child(i)->getComponent<EnemyState>()) monsters.push_back(m);
  for (EnemyState* m : monsters) m->instantDeath();
  if (ui) ui->clearPanels();
  stopAllRoutines();
}

}  // namespace tf
