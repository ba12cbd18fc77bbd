#include "game/hub/HubComponents.h"

#include "engine/core/Engine.h"
#include "game/hub/uiHuntInfoPanel.h"

namespace tf {

void registerHubComponents(Engine& engine) { engine.components().add<uiHuntInfoPanel>("uiHuntInfoPanel"); }

}  // namespace tf
