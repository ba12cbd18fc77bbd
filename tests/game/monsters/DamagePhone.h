#pragma once
// One phone for damage scenarios: the headless engine over the game's own assets (the hunter,
// the practice dummy, the hazards, the game manager with its HUD and in-hunt menu) with a small
// home hub, hosting a network game whose player is the real hunter, on a ground strip under a
// follow camera. Arrows are loosed the way the bow looses them, with the player's own inputs.
#include "engine/animation/AnimationModule.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraModule.h"
#include "engine/camera/FollowCamera.h"
#include "engine/character/CharacterModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/huntflow/IngameMenu.h"
#include "game/data/ProfileFile.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentController.h"
#include "game/player/ArrowMovement.h"
#include "game/player/BowAim.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/monsters/targetHitZone.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"
#include "tests/TempFolder.h"
#include "tests/game/player/HunterPhone.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tf::test {

namespace dfs = std::filesystem;

// The game's assets with a bare home hub in place of the real one, and the damage fixtures
// under "Fixtures", once per test process.
inline const dfs::path& damageAssets() {
  static const dfs::path root = [] {
    const dfs::path r = dfs::temp_directory_path() / ("tf-damage-assets-" + std::to_string(::getpid()));
    dfs::remove_all(r);
    dfs::create_directories(r / "UI");
    const dfs::path assets = TF_ASSET_DIR, fixtures = TF_FIXTURE_DIR;
    for (const auto& e : dfs::directory_iterator(assets))
      if (e.path().filename() != "UI") dfs::create_symlink(e.path(), r / e.path().filename());
    for (const auto& e : dfs::directory_iterator(assets / "UI"))
      if (e.path().filename() != "HomeScreen.prefab") dfs::create_symlink(e.path(), r / "UI" / e.path().filename());
    dfs::create_symlink(fixtures / "core/UI/HomeScreen.prefab", r / "UI/HomeScreen.prefab");
    dfs::create_symlink(fixtures / "damage", r / "Fixtures");
    return r;
  }();
  return root;
}

inline dfs::path damageFolder(const std::string& name) { return tf::test::freshTempFolder("damage-" + name); }


struct DamagePhone {
  static constexpr const char* kDummy = "Monsters/Dummy/PracticeDummy";

  Engine engine;
  dfs::path folder;
  net::NetworkManager* network = nullptr;
  UiManager* ui = nullptr;
  EnemyController* enemies = nullptr;
  FollowCamera* camera = nullptr;
  GameObject* ground = nullptr;
  std::shared_ptr<const Prefab> arrowPrefab;

  static EngineConfig config(const std::string& name, std::uint64_t seed) {
    EngineConfig c;
    c.name = name;
    c.assetRoot = damageAssets();
    c.seed = seed;
    c.clock = [] { return *DateTime::fromParts(2026, 12, 21, 10, 0, 0); };
    return c;
  }

  explicit DamagePhone(const std::string& name, std::uint64_t seed = 7)
      : engine(config(name, seed)), folder(damageFolder(name)) {
    registerGameComponents(engine);
    engine.slot<ProfileFile::Settings>().folder = folder;
    Scene& s = engine.scene();
    ground = &s.createGameObject("Ground");
    ground->setLayer(engine.settings().layerIndex("Ground"));
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider2D>().setSize({400, 1});
    GameObject& cam = s.createGameObject("Camera");
    cam.addComponent<Camera>();
    camera = &cam.addComponent<FollowCamera>();
    camera->setScreenX(0.2f);
    camera->setOrthographicSize(6);
    network = &s.createGameObject("Network").addComponent<net::NetworkManager>();
    network->settings().address = "127.0.0.1";
    network->settings().port = 0;
    network->setPlayerPrefab(engine.assets().load<Prefab>("Player/Player"));
    for (const char* p : {kDummy, "Fixtures/Monsters/BossDummy"}) network->registerPrefab(engine.assets().load<Prefab>(p));

    auto& environment = s.createGameObject("Environment").addComponent<EnvironmentController>();
    enemies = &s.createGameObject("Enemies").addComponent<EnemyController>();
    enemies->floor = &ground->transform();
    environment.enemyController = enemies;
    auto& progression = s.createGameObject("Progression").addComponent<progressionManager>();
    auto& language = s.createGameObject("Language").addComponent<LanguageManger>();
    GameObject& game = engine.assets().load<Prefab>("UI/GameManager")->instantiate(s);
    ui = game.getComponent<UiManager>();
    ui->networkManager = network;
    ui->environment = &environment;
    ui->progressionManager = &progression;
    ui->LanguageManger = &language;
    arrowPrefab = engine.assets().load<Prefab>("Player/00/00Arrow");
  }

  // Application start: the hub is up, this phone hosts a game of one and its hunter is in.
  bool boot() {
    return engine.runUntil(
        [&] { return ui->getPlayer() && !UiManager::shared(engine).isLoading && !ui->loadLeft->gameObject().activeSelf(); },
        600);
  }

  PlayerState* player() { return ui->getPlayer(); }
  PlayerMovement& movement() { return *player()->getComponent<PlayerMovement>(); }
  IngameMenu& menu() { return *ui->ingGameMenu; }
  std::shared_ptr<const Sprite> dummyPortrait() { return engine.assets().load<Sprite>("Monsters/Dummy/Portrait"); }

  // The hunt is on with the dummy as its one target; the hunter stands at x.
  void hunt(float x = -6) {
    menu().setHuntInfo({0, -1, -1}, {1, 0, 0}, {dummyPortrait(), nullptr, nullptr});
    EnemyController::shared(engine).gameInProgess = true;
    PlayerMovement::shared(engine).gameStart = true;
    player()->transform().setPosition({x, 0, 0});
    camera->setFollow(&player()->transform());
    // Past the equipment statistics the player applies 5 s after it starts, so that values a
    // test sets stay set.
    engine.runUntil([&] { return engine.time().frameTime() > 6; }, 600);
    engine.runFrames(2);
  }

  // On the host: a dummy from its registered prefab at x on the ground, spawned everywhere.
  EnemyState& spawn(float x, const std::string& path = kDummy, void (*tune)(EnemyState&) = nullptr) {
    GameObject& go = network->instantiate(*network->findPrefab(path));
    go.transform().setPosition({x, 0, 0});
    if (tune) tune(*go.getComponent<EnemyState>());
    network->spawn(go);
    return *go.getComponent<EnemyState>();
  }

  static targetHitZone& zone(EnemyState& m, const std::string& name) {
    return *m.gameObject().find("Body/" + name)->getComponent<targetHitZone>();
  }
  static Vec3 worldOf(EnemyState& m, const std::string& child) {
    return m.gameObject().find(child)->transform().position();
  }

  // An arrow loosed level from `from` at speed (toward +x, or -x for a negative speed) with the
  // given player's inputs for a charge level and arrow number, as the bow looses it. real:
  // loosed by this phone's own hunter. tune changes the arrow's template values (its bow's
  // damages) before it is loosed.
  ArrowMovement& loose(PlayerState& by, Vec3 from, float speed, bool real, int chargeLevel = 1, int arrowNumber = 0,
                       const std::function<void(ArrowMovement&)>& tune = {}) {
    GameObject& go = arrowPrefab->instantiate(engine.scene());
    auto& a = *go.getComponent<ArrowMovement>();
    if (tune) tune(a);
    const float dir = speed < 0 ? -1.0f : 1.0f;
    a.launch(from, BowAim::rotationForUp({-dir, 0}), {0.1f, 0.1f, 0.1f}, -speed * dir, real,
             by.getPlayerRawDamageExtra(chargeLevel), by.getPlayerCriticalInfo(chargeLevel),
             by.getPlayerElementalDamageExtra(), by.getPlayerPosionInfo(), by.extraArrowDamage(arrowNumber));
    return a;
  }

  // Where to loose from so that an arrow at speed reaches (target) after travelling dx along x
  // (from the right for a negative dx).
  static Vec3 aimFrom(Vec3 target, float dx, float speed) {
    const float t = std::fabs(dx / speed);
    const float drop = 0.5f * 9.81f * 3 * t * t;  // the arrow's gravity scale is 3
    return {target.x - dx, target.y + drop, 0};
  }
};

}  // namespace tf::test
