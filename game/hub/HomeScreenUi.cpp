#include "game/hub/HomeScreenUi.h"

#include "engine/net/NetworkManager.h"
#include "game/core/UiManager.h"

namespace tf {

HomeScreenUi::HomeScreenUi() = default;
HomeScreenUi::~HomeScreenUi() = default;

void HomeScreenUi::setManager(UiManager* ui, net::NetworkManager* netManager, bool gamestart) {
  manager = ui;
  networkmanager = netManager;
  if (gamestart && netManager) netManager->startHost();
}

}  // namespace tf
