#include "game/hub/HomeScreenUi.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "game/data/Catalogue.h"
#include "game/data/CataloguePaths.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"

#include <array>
#include <filesystem>

namespace tf {

HomeScreenUi::HomeScreenUi() = default;
HomeScreenUi::~HomeScreenUi() = default;

void HomeScreenUi::reflect(Reflector& r) { r.field("huntInfoPanelScrip", huntInfoPanelScrip); }

// The equipment catalogues of the profile's language, which the player's statistics need; the
// interface texts follow the same language.
void HomeScreenUi::start() {
  PlayerState* player = manager ? manager->getPlayer() : nullptr;
  const int L = player ? player->languageindex : 1;
  Assets& assets = engine().assets();
  // A hub built over a partial asset set (the hunt-flow fixtures) has no catalogues to read,
  // language tables included.
  const std::string armour = CataloguePaths::armorInfo(L), bows = CataloguePaths::weaponInfo(L);
  if (!std::filesystem::exists(assets.root() / (armour + ".json")) ||
      !std::filesystem::exists(assets.root() / (bows + ".json"))) {
    log::warn("HomeScreenUi: no equipment catalogues for language {}", L);
    return;
  }
  armorInfo = Catalogue::load<ArmorInfo>(assets, armour);
  weaponInfo = Catalogue::load<WeaponInfo>(assets, bows);
  if (player && manager->LanguageManger) manager->LanguageManger->setLanguage(L);
}

void HomeScreenUi::setManager(UiManager* ui, net::NetworkManager* netManager, bool gamestart) {
  manager = ui;
  networkmanager = netManager;
  if (gamestart && netManager) netManager->startHost();
}

// ---- the hunt start ----

void HomeScreenUi::loadEnvironment(int mapIndex, int localHuntIndex,
                                   const std::vector<HuntMonsterInfo>& huntMonsterInfos, const Huntinfo& info) {
  if (gameStart) return;
  gameStart = true;
  std::array<int, 3> targets{-1, -1, -1};
  std::array<int, 3> counts{};
  std::array<std::shared_ptr<const Sprite>, 3> icons{};
  for (std::size_t i = 0; i < 3 && i < info.monsterIndex.size(); ++i) {
    targets[i] = info.monsterIndex[i];
    counts[i] = i < info.mCount.size() ? info.mCount[i] : 0;
    if (huntInfoPanelScrip && targets[i] >= 0 &&
        static_cast<std::size_t>(targets[i]) < huntInfoPanelScrip->monsterIndex.size())
      icons[i] = huntInfoPanelScrip->monsterIndex[static_cast<std::size_t>(targets[i])];
  }
  PlayerState* player = manager ? manager->getPlayer() : nullptr;
  if (player) player->reset();
  if (manager && manager->ingGameMenu) manager->ingGameMenu->setHuntInfo(targets, counts, icons);
  if (player) player->setStatus(mapIndex * 100 + localHuntIndex);
  if (player) player->uiToggle("Player", 0.1f);
  if (manager) manager->setEnvironment(mapIndex, huntMonsterInfos);
}

}  // namespace tf
