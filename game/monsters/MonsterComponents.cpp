#include "game/monsters/MonsterComponents.h"

#include "engine/core/Engine.h"
#include "game/monsters/SceneryRepeat.h"
#include "game/monsters/SmallMonsterMovement.h"

namespace tf {

void registerMonsterComponents(Engine& engine) {
  auto& c = engine.components();
  c.add<SmallMonsterMovement>("SmallMonsterMovement");
  c.add<SceneryRepeat>("SceneryRepeat");
}

}  // namespace tf
