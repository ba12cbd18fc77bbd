/*
 * Registers the hunter's component types with the engine, each under its own class name, so
 * renaming a class, even an oddly spelt one such as itemUsage, also changes the name prefabs must
 * use.
 */
#include "game/player/PlayerComponents.h"

#include "engine/core/Engine.h"
#include "game/player/ArrowMovement.h"
#include "game/player/PlayerDamageTrigger.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/player/PositionConstraint.h"
#include "game/player/StateDisplay.h"
#include "game/player/TrainingTarget.h"
#include "game/player/WeaponCharge.h"
#include "game/player/WearArmor.h"
#include "game/player/itemUsage.h"

namespace tf {

void registerPlayerComponents(Engine& engine) {
  engine.components()
      .addByClassName<PlayerState, PlayerMovement, ArrowMovement, WeaponCharge, PositionConstraint, StateDisplay,
                      WearArmor, PlayerDamageTrigger, itemUsage, TrainingTarget>();
}

}  // namespace tf
