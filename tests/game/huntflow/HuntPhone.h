#pragma once
// One phone for hunt-flow scenarios: the game manager from the real "UI/GameManager" prefab with
// the map and monster controllers, the advert component over the house advert, and a bare
// networked player. The assets are the game's interface prefabs next to small fixtures (home
// hub, one map, icons, equipment).
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/services/HouseAdvertCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/IngameMenu.h"
#include "game/monsters/EnemyState.h"
#include "game/player/PlayerMovement.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"
#include "tests/game/AssetOverlay.h"
#include "tests/game/TestPhone.h"

#include <array>
#include <string>

namespace tf::test {

// The game's own interface prefabs with the fixtures they load, once per test process.
inline const std::filesystem::path& huntAssets() {
  static const AssetOverlay overlay = [] {
    const std::filesystem::path assets = TF_ASSET_DIR, fixtures = TF_FIXTURE_DIR;
    AssetOverlay o("hunt");
    for (const char* f :
         {"GameManager.prefab", "EnemyPanel.prefab", "DamageNumber.prefab", "RewardTile.prefab", "Sounds", "Sprites"})
      o.link(std::filesystem::path("UI") / f, assets / "UI" / f);
    o.link("UI/HomeScreen.prefab", fixtures / "core/UI/HomeScreen.prefab");
    for (const char* f : {"Environment", "OtherItems", "Monster.sprite", "OtherMonster.sprite"})
      o.link(f, fixtures / "core" / f);
    o.link("Player", fixtures / "game/Player");
    return o;
  }();
  return overlay.root();
}

struct HuntPhone : TestPhone {
  explicit HuntPhone(const std::string& name, HouseAdvertSettings advert = {0.5f, 3.0f, true})
      : TestPhone({"hunt", name, huntAssets()}) {
    addAdvertService(advert);
    addNetwork(bareTemplate(true));
    addMapControllers();
    addAdvertComponent();
    addGameManager();
    ui->itemBar().itemPrefab = {engine.assets().load<Prefab>("OtherItems/Potion")};
  }

  HomeScreenUi* hub() { return dynamic_cast<HomeScreenUi*>(ui->curtain().home.get()); }
  IngameMenu& menu() { return *ui->ingGameMenu; }
  UiManager::Shared& flags() { return UiManager::shared(engine); }
  bool& inProgress() { return EnemyController::shared(engine).gameInProgess; }
  float curtainX() { return ui->curtain().loadLeft->transform().localPosition().x; }
  HouseAdvertCard* advertCard() { return engine.scene().findObjectOfType<HouseAdvertCard>(); }
  std::shared_ptr<const Sprite> sprite(const std::string& path) { return engine.assets().load<Sprite>(path); }

  // The hunt start of the home hub: targets into the menu, the start code, then the map.
  void startHunt(const std::array<int, 3>& targets, const std::array<int, 3>& counts,
                 const std::array<std::shared_ptr<const Sprite>, 3>& pictures) {
    player()->reset();
    menu().setHuntInfo(targets, counts, pictures);
    player()->setStatus(1 * 100 + 1);
    ui->setEnvironment(1, {});
  }

  // Runs until the hunt is on: the curtain has opened over the map and the monsters are out.
  bool huntRunning() {
    return engine.runUntil([&] { return flags().sceneState == "Game" && curtainOpen() && inProgress(); }, 1200);
  }

  // A monster of the hunt under the enemy controller.
  EnemyState& addMonster(const std::string& portrait, int hp, float remain, bool target) {
    GameObject& go = engine.scene().createGameObject("Monster", &enemies->gameObject());
    auto& m = go.addComponent<EnemyState>();
    m.enemy = sprite(portrait);
    m.hp = hp;
    m.remainHp.set(remain);
    m.isTargetForTHisHunt = target;
    return m;
  }
};

}  // namespace tf::test
