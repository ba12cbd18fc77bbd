/*
 * Fills the engine's component registry with the game's own classes, each paired with a name
 * written out as text.
 */
#include "game/core/HuntFlowComponents.h"

#include "engine/core/Engine.h"
#include "game/core/IngameMenu.h"
#include "game/core/UiManager.h"
#include "game/core/openUpUi.h"
#include "game/hub/HomeScreenUi.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentController.h"
#include "game/monsters/EnvironmentState.h"
#include "game/player/itemUsage.h"
#include "game/services/AdsManager.h"
#include "game/services/LanguageManger.h"
#include "game/services/backendManager.h"
#include "game/services/progressionManager.h"

namespace tf {

void registerHuntFlowComponents(Engine& engine) {
  auto& c = engine.components();
  // Prefabs refer to a component by this string, so its spelling and case, as in "openUpUi" or
  // "LanguageManger", have to match theirs. Renaming a C++ class leaves the string alone, and
  // changing the string means changing the prefabs too.
  c.add<UiManager>("UiManager");
  c.add<IngameMenu>("IngameMenu");
  c.add<openUpUi>("openUpUi");
  c.add<AdsManager>("AdsManager");
  c.add<progressionManager>("progressionManager");
  c.add<LanguageManger>("LanguageManger");
  c.add<backendManager>("backendManager");
  c.add<HomeScreenUi>("HomeScreenUi");
  c.add<EnvironmentController>("EnvironmentController");
  c.add<EnvironmentState>("EnvironmentState");
  c.add<EnemyController>("EnemyController");
  c.add<EnemyState>("EnemyState");
  c.add<itemUsage>("itemUsage");
}

}  // namespace tf
