#pragma once
// The one phone of the game's scenario suites: the headless engine over an asset set, with every
// class of the game registered, a profile folder of its own, and the parts of the game's scene a
// suite asks for, in the order the suite adds them (scene order is update order). The suites'
// phones are this phone with their parts added and their own helpers.
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/services/Adverts.h"
#include "engine/services/HouseAdvertService.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ProfileFile.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnvironmentController.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameComponents.h"
#include "game/scene/GameScene.h"
#include "game/services/AdsManager.h"
#include "tests/TempFolder.h"
#include "tests/game/LiveTouches.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf::test {

class TestPhone {
 public:
  static constexpr float kWidth = 1000, kHeight = 500;  // the screen of scripted fingers

  struct Options {
    Options(std::string kind, std::string name, std::filesystem::path assets = TF_ASSET_DIR, std::uint64_t seed = 7,
            std::optional<std::filesystem::path> profileFolder = {})
        : kind(std::move(kind)),
          name(std::move(name)),
          assets(std::move(assets)),
          seed(seed),
          profileFolder(std::move(profileFolder)) {}
    std::string kind;  // of phone: keeps the profile folders of two suites' phones apart
    std::string name;
    std::filesystem::path assets;
    std::uint64_t seed;
    std::optional<std::filesystem::path> profileFolder;  // kept as it is; else a fresh one
  };

  // A fixed clock, so that profiles made in tests carry the same dates.
  static EngineConfig config(const Options& o) {
    EngineConfig c;
    c.name = o.name;
    c.assetRoot = o.assets;
    c.seed = o.seed;
    c.clock = [] { return *DateTime::fromParts(2026, 12, 21, 10, 0, 0); };
    return c;
  }

  explicit TestPhone(const Options& o)
      : engine(config(o)), folder(o.profileFolder ? *o.profileFolder : freshTempFolder(o.kind + "-" + o.name)) {
    registerGameComponents(engine);
    engine.slot<ProfileFile::Settings>().folder = folder;
  }

  Engine engine;
  std::filesystem::path folder;  // the profile's
  std::shared_ptr<LiveTouches> fingers;
  GameObject* ground = nullptr;
  FollowCamera* camera = nullptr;
  net::NetworkManager* network = nullptr;
  EnvironmentController* environment = nullptr;
  EnemyController* enemies = nullptr;
  AdsManager* ads = nullptr;
  HouseAdvertService* adverts = nullptr;
  UiManager* ui = nullptr;

  // ---- parts of the scene ----

  // Touches come from fingers the test scripts as it goes, on a kWidth x kHeight screen.
  void addFingers() {
    fingers = std::make_shared<LiveTouches>(Vec2{kWidth, kHeight});
    Input::of(engine).setSource(fingers);
  }
  // A strip of ground to stand on, its top at y + 0.5.
  GameObject& addGround(float y = -0.5f, float width = 400) {
    ground = &engine.scene().createGameObject("Ground");
    ground->setLayer(engine.settings().layerIndex("Ground"));
    ground->transform().setPosition({0, y, 0});
    ground->addComponent<BoxCollider2D>().setSize({width, 1});
    return *ground;
  }
  FollowCamera& addCamera(std::optional<float> size = std::nullopt) {
    GameObject& cam = engine.scene().createGameObject("Camera");
    cam.addComponent<Camera>();
    camera = &cam.addComponent<FollowCamera>();
    camera->setScreenX(0.2f);
    if (size) camera->setOrthographicSize(*size);
    return *camera;
  }
  // The network game, its players made from the template at path, or from bareTemplate().
  net::NetworkManager& addNetwork(const std::string& playerPath) {
    return addNetwork(engine.assets().load<Prefab>(playerPath));
  }
  net::NetworkManager& addNetwork(std::shared_ptr<const Prefab> player) {
    network = &GameScene::addNetwork(engine.scene(), std::move(player), 0);
    return *network;
  }
  // A networked player with only the profile side (and the sync when asked): no body, no gear.
  std::shared_ptr<const Prefab> bareTemplate(bool withSync) {
    auto player = engine.scene().createTemplate("Player");
    player->addComponent<net::NetworkIdentity>();
    player->addComponent<PlayerState>();
    if (withSync) player->addComponent<CorvaneTouchSyn>();
    return std::make_shared<Prefab>("Test/Player", std::move(player));
  }
  // The map and monster controllers; the monsters' shadows follow the ground when there is one.
  void addMapControllers() {
    environment = &engine.scene().createGameObject("Environment").addComponent<EnvironmentController>();
    enemies = &engine.scene().createGameObject("Enemies").addComponent<EnemyController>();
    environment->enemyController = enemies;
    if (ground) enemies->floor = &ground->transform();
  }
  // The house advert in place of a phone's advert service.
  void addAdvertService(HouseAdvertSettings settings) {
    auto service = std::make_unique<HouseAdvertService>(engine, settings);
    adverts = service.get();
    Adverts::install(engine, std::move(service));
  }
  void addAdvertComponent() { ads = &engine.scene().createGameObject("Ads").addComponent<AdsManager>(); }
  // The progression and language components and the game manager, as the game's scene adds them.
  UiManager& addGameManager() {
    ui = &GameScene::addGameManager(engine, network, environment, ads);
    return *ui;
  }

  // ---- running ----

  // Application start: the hub is up, this phone hosts a game of one, its player is in and the
  // curtain has opened.
  bool boot() {
    return engine.runUntil([&] { return ui->getPlayer() && !UiManager::shared(engine).isLoading && curtainOpen(); },
                           600);
  }
  bool curtainOpen() { return !ui->curtain().loadLeft->gameObject().activeSelf(); }
  bool host() { return network->startHost(); }

  // This phone's own player: the game manager's, or the one the network made here.
  PlayerState* player() {
    if (ui) return ui->getPlayer();
    for (PlayerState* p : players())
      if (p->isLocalPlayer()) return p;
    return nullptr;
  }
  std::vector<PlayerState*> players() { return engine.scene().findObjectsOfType<PlayerState>(); }

  void touches(std::vector<TouchEvent> events) { fingers->add(std::move(events)); }
  static Vec2 at(float fx, float fy) { return {fx * kWidth, fy * kHeight}; }
};

inline TouchEvent touch(double t, int finger, TouchPhase phase, Vec2 pos) { return {t, finger, phase, pos}; }

}  // namespace tf::test
