#pragma once
// One phone for hunt-flow scenarios: the headless engine with the game manager built from the
// real "UI/GameManager" prefab, a network manager on 127.0.0.1, the map and monster
// controllers, the advert component over the house advert, and a local player whose profile
// lives in a folder of its own. The assets are the game's interface prefabs next to small
// fixtures (home hub, one map, icons, equipment), gathered in a temporary folder.
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/Adverts.h"
#include "engine/services/HouseAdvertCard.h"
#include "engine/services/HouseAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/scene/GameComponents.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/IngameMenu.h"
#include "game/data/ProfileFile.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentController.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/services/AdsManager.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tf::test {

namespace fs = std::filesystem;

// The game's own interface prefabs with the fixtures they load, once per test process.
inline const fs::path& huntAssets() {
  static const fs::path root = [] {
    const fs::path r = fs::temp_directory_path() / ("tf-hunt-assets-" + std::to_string(::getpid()));
    fs::remove_all(r);
    fs::create_directories(r / "UI");
    const fs::path assets = TF_ASSET_DIR, fixtures = TF_FIXTURE_DIR;
    for (const char* f : {"GameManager.prefab", "EnemyPanel.prefab", "DamageNumber.prefab", "RewardTile.prefab",
                          "Sounds", "Sprites"})
      fs::create_symlink(assets / "UI" / f, r / "UI" / f);
    fs::create_symlink(fixtures / "core/UI/HomeScreen.prefab", r / "UI/HomeScreen.prefab");
    for (const char* f : {"Environment", "OtherItems", "Monster.sprite", "OtherMonster.sprite"})
      fs::create_symlink(fixtures / "core" / f, r / f);
    fs::create_symlink(fixtures / "game/Player", r / "Player");
    return r;
  }();
  return root;
}

inline fs::path freshDataFolder(const std::string& name) { return tf::test::freshTempFolder("hunt-" + name); }

struct HuntPhone {
  Engine engine;
  fs::path folder;
  HouseAdvertService* adverts = nullptr;
  net::NetworkManager* network = nullptr;
  UiManager* ui = nullptr;
  EnvironmentController* environment = nullptr;
  EnemyController* enemies = nullptr;
  AdsManager* ads = nullptr;

  static EngineConfig config(const std::string& name) {
    EngineConfig c;
    c.name = name;
    c.assetRoot = huntAssets();
    c.seed = 7;
    c.clock = [] { return *DateTime::fromParts(2026, 12, 21, 10, 0, 0); };
    return c;
  }

  explicit HuntPhone(const std::string& name, HouseAdvertSettings advert = {0.5f, 3.0f, true})
      : engine(config(name)), folder(freshDataFolder(name)) {
    registerGameComponents(engine);
    engine.slot<ProfileFile::Settings>().folder = folder;
    auto service = std::make_unique<HouseAdvertService>(engine, advert);
    adverts = service.get();
    Adverts::install(engine, std::move(service));

    Scene& s = engine.scene();
    network = &s.createGameObject("Network").addComponent<net::NetworkManager>();
    network->settings().address = "127.0.0.1";
    network->settings().port = 0;
    auto player = s.createTemplate("Player");
    player->addComponent<net::NetworkIdentity>();
    player->addComponent<PlayerState>();
    player->addComponent<CorvaneTouchSyn>();
    network->setPlayerPrefab(std::make_shared<Prefab>("Test/Player", std::move(player)));

    environment = &s.createGameObject("Environment").addComponent<EnvironmentController>();
    enemies = &s.createGameObject("Enemies").addComponent<EnemyController>();
    environment->enemyController = enemies;
    ads = &s.createGameObject("Ads").addComponent<AdsManager>();
    auto& progression = s.createGameObject("Progression").addComponent<progressionManager>();
    auto& language = s.createGameObject("Language").addComponent<LanguageManger>();

    GameObject& game = engine.assets().load<Prefab>("UI/GameManager")->instantiate(s);
    ui = game.getComponent<UiManager>();
    ui->networkManager = network;
    ui->environment = environment;
    ui->adsManager = ads;
    ui->progressionManager = &progression;
    ui->LanguageManger = &language;
    ui->itemPrefab = {engine.assets().load<Prefab>("OtherItems/Potion")};
  }

  // Application start: the hub is loaded, this phone hosts a game of one and its player is in.
  bool boot() {
    return engine.runUntil([&] { return ui->getPlayer() && !UiManager::shared(engine).isLoading && curtainOpen(); },
                           600);
  }

  PlayerState* player() { return ui->getPlayer(); }
  HomeScreenUi* hub() { return dynamic_cast<HomeScreenUi*>(ui->home.get()); }
  IngameMenu& menu() { return *ui->ingGameMenu; }
  UiManager::Shared& flags() { return UiManager::shared(engine); }
  bool& inProgress() { return EnemyController::shared(engine).gameInProgess; }
  bool curtainOpen() { return !ui->loadLeft->gameObject().activeSelf(); }
  float curtainX() { return ui->loadLeft->transform().localPosition().x; }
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
    return engine.runUntil(
        [&] { return flags().sceneState == "Game" && curtainOpen() && inProgress(); }, 1200);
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
