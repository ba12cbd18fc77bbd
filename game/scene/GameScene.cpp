/*
 * Builds the running scene in code and connects its controllers by pointer. build registers the
 * component classes, installs the advert service, then creates the camera, network, ground and
 * controllers, and leaves addGameManager for last because it takes several of them as arguments.
 * Required assets that are missing or malformed raise AssetError, which build turns into a log
 * line and an empty result. The returned GameScene holds plain pointers to components that the
 * scene owns, so it must not be used after the scene is gone.
 */
#include "game/scene/GameScene.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/services/Adverts.h"
#include "engine/services/HouseAdvertService.h"
#include "engine/ui/Text.h"
#include "game/data/ProfileFile.h"
#include "game/hub/CorvaneDiscovery.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnvironmentController.h"
#include "game/scene/GameComponents.h"
#include "game/services/AdsManager.h"
#include "game/services/LanguageManger.h"
#include "game/services/backendManager.h"
#include "game/services/progressionManager.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tf {
namespace {
// World height of the floor's surface.
constexpr float kGroundLine = -3.5f;

// The in-hunt menu's labels in the order of the language table's row 0.
constexpr const char* kIngameMenuLabels[] = {
    "HuntHud/IngameMenu/Title",         "HuntHud/IngameMenu/Resume/Label",
    "HuntHud/IngameMenu/Quit/Label",    "HuntHud/IngameMenu/Money/RewardsHeader",
    "HuntHud/IngameMenu/Money/Caption", "HuntHud/IngameMenu/Home/Label"};
constexpr const char* kHudLabels[] = {"HuntHud/ItemToggle/Label", "HuntHud/SuccessBanner/Label",
                                      "HuntHud/FailedBanner/Label", "HuntHud/RevivePanel/Accept/Label",
                                      "HuntHud/RevivePanel/Decline/Label"};

// The manager's labels at `paths`, in that order; a missing one is a broken asset.
std::vector<Ref<Text>> labels(GameObject& game, std::span<const char* const> paths) {
  std::vector<Ref<Text>> out;
  for (const char* path : paths) {
    GameObject* label = game.find(path);
    Text* text = label ? label->getComponent<Text>() : nullptr;
    // Throwing here stops the build at once and names the path, rather than leaving a null label
    // to be met later.
    if (!text) throw AssetError(std::string("\"UI/GameManager\" has no label ") + path);
    out.emplace_back(text);
  }
  return out;
}

HouseAdvertTexts houseAdvertTexts(Engine& engine) {
  const char* path = "UI/HouseAdvert.json";
  const auto text = engine.assets().readFile(path);
  if (!text) throw AssetError(std::string("\"") + path + "\" is missing");
  std::string error;
  // parse reports failure through an empty result and fills error, which is then passed on with
  // the file's path.
  auto texts = JsonRecord::parse<HouseAdvertTexts>(*text, error);
  if (!texts) throw AssetError(std::string("\"") + path + "\": " + error);
  return *texts;
}
}  // namespace

// Needed to create the engine, so it is separate from build, which takes an engine that already
// exists.
EngineConfig GameScene::config(const GameSceneOptions& o) {
  EngineConfig c;
  c.name = "trailfang";
  c.assetRoot = o.assets;
  c.seed = o.seed;
  return c;
}

std::optional<GameScene> GameScene::build(Engine& engine, const GameSceneOptions& o) {
  registerGameComponents(engine);
  // Set before any object exists, so that components find the chosen folder from the start. An
  // empty profileDir leaves the setting untouched.
  if (!o.profileDir.empty()) engine.slot<ProfileFile::Settings>().folder = o.profileDir;

  GameScene h;
  try {
    // Installed before the AdsManager is created, since that component asks for the service in its
    // start. It sits inside the try because reading the advert texts can throw.
    Adverts::install(engine, std::make_unique<HouseAdvertService>(engine, HouseAdvertSettings{1.0f, 5.0f, o.adverts},
                                                                  houseAdvertTexts(engine)));
    Scene& s = engine.scene();
    GameObject& cam = s.createGameObject("Main Camera");
    // The camera stands back at z -10 to look at the scene's plane at z 0.
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().setOrthographicSize(6);
    auto& follow = cam.addComponent<FollowCamera>();
    // The follow camera has its own size, kept equal to the camera's 6.
    follow.setOrthographicSize(6);
    follow.setScreenX(0.2f);
    follow.setScreenY(0.21f);  // the ground line a quarter up the screen

    // The network comes before the game manager, which receives its pointer below.
    h.network = &addNetwork(s, engine.assets().load<Prefab>("Player/Player"), o.port, o.address);

    // The border follows the camera in a hunt; the floor under it holds the hunter up in the
    // hub too, before any map is loaded.
    GameObject& border = s.createGameObject("Border");
    GameObject& floor = s.createGameObject("Floor", &border);
    // The layer is looked up by name, so the project settings must define "Ground".
    floor.setLayer(engine.settings().layerIndex("Ground"));
    floor.transform().setPosition({0, kGroundLine, 0});
    auto& ground = floor.addComponent<BoxCollider2D>();
    ground.setSize({400, 6});
    // The box is 6 high and centred 3 below the object, so its top edge lies on the ground line at
    // -3.5 and its bottom at -9.5. Changing the height means changing the offset to minus half of
    // it.
    ground.setOffset({0, -3});
    h.environment = &s.createGameObject("Environment").addComponent<EnvironmentController>();
    h.enemies = &s.createGameObject("Enemies").addComponent<EnemyController>();
    // The map controller gets the monsters, border and camera, and the monster controller gets the
    // floor. These links are set here because the objects are made in code and no asset can supply
    // them.
    h.environment->enemyController = h.enemies;
    h.environment->border = &border.transform();
    h.environment->mainCamera = &follow;
    h.enemies->floor = &floor.transform();

    auto& ads = s.createGameObject("Ads").addComponent<AdsManager>();
    // The last step: ui is filled only when everything before it succeeded.
    h.ui = &addGameManager(engine, h.network, h.environment, &ads);
  } catch (const AssetError& e) {
    // Only AssetError ends here; other exceptions reach the caller.
    log::error("trailfang: {}", e.what());
    return std::nullopt;
  }
  return h;
}

net::NetworkManager& GameScene::addNetwork(Scene& scene, std::shared_ptr<const Prefab> playerPrefab, int port,
                                           const std::string& address) {
  GameObject& go = scene.createGameObject("Network");
  auto& network = go.addComponent<net::NetworkManager>();
  network.settings().address = address;
  // The cast keeps the low 16 bits, so port must lie between 0 and 65535.
  network.settings().port = static_cast<std::uint16_t>(port);
  // Starting from 7777, a range of 8 covers 7777 to 7784. The next setting allows any port after
  // that, so further games on the machine can still host.
  network.settings().portRange = kPortRange;
  network.settings().anyPortAfterRange = true;
  // A client loads its hunt a moment after its host, whose monsters may come first.
  network.setSpawnHold(kSpawnHold);
  // A null prefab is accepted and leaves the network without a player template.
  if (playerPrefab) network.setPlayerPrefab(std::move(playerPrefab));
  // Discovery sits on the network's own object, which is where addGameManager looks for it.
  go.addComponent<CorvaneDiscovery>().versionHost = kVersion;
  return network;
}

UiManager& GameScene::addGameManager(Engine& engine, net::NetworkManager* network, EnvironmentController* environment,
                                     AdsManager* ads) {
  Scene& s = engine.scene();
  auto& progression = s.createGameObject("Progression").addComponent<progressionManager>();
  // The hub's marker and the tutorials' interfaces; asset sets made for hunts alone have none.
  auto optional = [&engine](const char* path) -> std::shared_ptr<const Prefab> {
    // The file is checked first, so that an absent prefab gives null; one that exists but is
    // broken still goes through load and its errors.
    return std::filesystem::exists(engine.assets().root() / (std::string(path) + ".prefab"))
               ? engine.assets().load<Prefab>(path)
               : nullptr;
  };
  progression.attention = optional("UI/Attention");
  progression.uiTutorial = optional("UI/HubTutorial");
  progression.tutorialUI = optional("UI/TutorialUI");
  auto& language = s.createGameObject("Language").addComponent<LanguageManger>();
  auto& backend = s.createGameObject("Backend").addComponent<backendManager>();
  // The helper components exist by now, so their addresses can be handed to the new manager
  // straight away.
  GameObject& game = engine.assets().load<Prefab>("UI/GameManager")->instantiate(s);
  auto* ui = game.getComponent<UiManager>();
  if (!ui) throw AssetError("\"UI/GameManager\" has no UiManager");
  ui->networkManager = network;
  // Works without a network too: discovery is then null and the link is skipped.
  if (auto* discovery = network ? network->getComponent<CorvaneDiscovery>() : nullptr) discovery->ui = ui;
  ui->environment = environment;
  ui->adsManager = ads;
  ui->progressionManager = &progression;
  // Null when the template has no such object; unlike the labels below, this is not treated as an
  // error.
  progression.pausebutton = game.find("HuntHud/Pause");
  ui->LanguageManger = &language;
  ui->backendManager = &backend;
  // What each consumable does when drunk, by consumable index; asset sets made for a single
  // screen have none.
  if (ui->itemBar().itemPrefab.empty())
    for (int i = 0;; ++i) {
      const std::string effect = "OtherItems/Effects/Item" + std::to_string(i);
      // Counting stops at the first gap: with Item0, Item1 and Item3 present, only the first two
      // load. The files must be numbered without holes, which also keeps each prefab's position
      // equal to its consumable index.
      if (!std::filesystem::exists(engine.assets().root() / (effect + ".prefab"))) break;
      ui->itemBar().itemPrefab.push_back(engine.assets().load<Prefab>(effect));
    }
  // The text lists follow the order of the path arrays, so reordering a path moves its label to
  // another cell of the language table.
  language.ingameText = labels(game, kIngameMenuLabels);
  language.hudText = labels(game, kHudLabels);
  return *ui;
}

}  // namespace tf
