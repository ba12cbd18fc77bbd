/*
 * Registers the hub's component classes with the engine under their class names, so that prefab
 * data can ask for them by name.
 */
#include "game/hub/HubComponents.h"

#include "engine/core/Engine.h"
#include "game/hub/CorvaneDiscovery.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/ItemUi.h"
#include "game/hub/SkillsUi.h"
#include "game/hub/boardUi.h"
#include "game/hub/bookUI.h"
#include "game/hub/craftMaterialFullfilled.h"
#include "game/hub/craftUI.h"
#include "game/hub/loginMenu.h"
#include "game/hub/scoutUI.h"
#include "game/hub/settingUI.h"
#include "game/hub/shopUI.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/hub/uiItemPanel.h"

namespace tf {

void registerHubComponents(Engine& engine) {
  // The template takes the classes themselves, so a new hub component needs its header above as
  // well as an entry in this list.
  engine.components()
      .addByClassName<HomeScreenUi, uiHuntInfoPanel, Huntinfo, ItemUi, uiItemPanel, settingUI, loginMenu, craftUI,
                      craftMaterialFullfilled, boardUi, shopUI, SkillsUi, scoutUI, bookUI, CorvaneDiscovery>();
}

}  // namespace tf
