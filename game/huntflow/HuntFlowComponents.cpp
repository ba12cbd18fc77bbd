/*
 * Registers the hunt flow's component classes with the engine under their class names; a class
 * left out of this list cannot be created by name through this registration.
 */
#include "game/huntflow/HuntFlowComponents.h"

#include "engine/core/Engine.h"
#include "game/huntflow/HeavyHitShake.h"
#include "game/huntflow/HuntObjectives.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/LootFlight.h"
#include "game/huntflow/RewardReveal.h"
#include "game/huntflow/UiManager.h"
#include "game/huntflow/openUpUi.h"

namespace tf {

void registerHuntFlowComponents(Engine& engine) {
  engine.components()
      .addByClassName<UiManager, IngameMenu, openUpUi, LootFlight, HuntObjectives, HeavyHitShake, RewardReveal>();
}

}  // namespace tf
