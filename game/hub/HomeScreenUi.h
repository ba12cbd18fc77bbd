#pragma once
// The home hub screen, built from "UI/HomeScreen" at every return home. So far only its
// wiring to the game manager and the network game.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/ArmorInfo.h"
#include "game/core/HuntMonsterInfo.h"
#include "game/core/WeaponInfo.h"

#include <vector>

namespace tf {

class Huntinfo;
class UiManager;
class uiHuntInfoPanel;
namespace net {
class NetworkManager;
}

class HomeScreenUi : public Component {
 public:
  Ref<UiManager> manager;
  Ref<net::NetworkManager> networkmanager;
  // The equipment catalogues every hub panel reads (and the player's statistics come from).
  std::vector<ArmorInfo> armorInfo;
  std::vector<WeaponInfo> weaponInfo;
  // ---- the hunt start ----
  Ref<uiHuntInfoPanel> huntInfoPanelScrip;
  bool gameStart = false;  // a hunt start has begun on this screen

  HomeScreenUi();
  ~HomeScreenUi() override;

  void reflect(Reflector& r) override;
  void start() override;

  // Right after the screen is made; gamestart only for the screen of the application start,
  // which makes this phone the host of a network game of one.
  void setManager(UiManager* ui, net::NetworkManager* netManager, bool gamestart);

  // Turns a chosen hunt into a running one; a screen starts at most one hunt.
  void loadEnvironment(int mapIndex, int localHuntIndex, const std::vector<HuntMonsterInfo>& huntMonsterInfos,
                       const Huntinfo& info);
};

}  // namespace tf
