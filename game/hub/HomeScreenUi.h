#pragma once
// The home hub screen, built from "UI/HomeScreen" at every return home: its wiring to the game
// manager and the network game, the equipment catalogues, and the hunt start.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/ArmorInfo.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/WeaponInfo.h"
#include "game/huntflow/HomeHub.h"
#include "game/player/EquipmentCatalogues.h"

#include <vector>

namespace tf {

class Huntinfo;
class UiManager;
class uiHuntInfoPanel;
namespace net {
class NetworkManager;
}

class HomeScreenUi : public Component, public HomeHub, public EquipmentCatalogues {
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

  void setManager(UiManager* ui, net::NetworkManager* netManager, bool gamestart) override;
  GameObject& hubObject() override { return gameObject(); }
  const std::vector<ArmorInfo>& armorCatalogue() const override { return armorInfo; }
  const std::vector<WeaponInfo>& weaponCatalogue() const override { return weaponInfo; }

  // Turns a chosen hunt into a running one; a screen starts at most one hunt.
  void loadEnvironment(int mapIndex, int localHuntIndex, const std::vector<HuntMonsterInfo>& huntMonsterInfos,
                       const Huntinfo& info);
};

}  // namespace tf
