#include "game/hub/HubComponents.h"

#include "engine/core/Engine.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/ItemUi.h"
#include "game/hub/uiHuntInfoPanel.h"

namespace tf {

void registerHubComponents(Engine& engine) {
  auto& c = engine.components();
  c.add<HomeScreenUi>("HomeScreenUi");
  c.add<uiHuntInfoPanel>("uiHuntInfoPanel");
  c.add<Huntinfo>("Huntinfo");
  c.add<ItemUi>("ItemUi");
}

}  // namespace tf
