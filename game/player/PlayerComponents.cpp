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
  auto& c = engine.components();
  c.add<PlayerState>("PlayerState");
  c.add<PlayerMovement>("PlayerMovement");
  c.add<ArrowMovement>("ArrowMovement");
  c.add<WeaponCharge>("WeaponCharge");
  c.add<PositionConstraint>("PositionConstraint");
  c.add<StateDisplay>("StateDisplay");
  c.add<WearArmor>("WearArmor");
  c.add<PlayerDamageTrigger>("PlayerDamageTrigger");
  c.add<itemUsage>("itemUsage");
  c.add<TrainingTarget>("TrainingTarget");
}

}  // namespace tf
