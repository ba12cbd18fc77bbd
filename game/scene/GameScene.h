#pragma once
// The game's scene, as the phone builds it at start: the camera that follows the hunter, the
// network game (this phone hosts a game of one), the map and monster controllers with the
// ground line and border they keep, the advert, progression and language components, and the
// game manager from "UI/GameManager", which loads the home hub and starts the rest.
#include "engine/core/EngineConfig.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tf {

class AdsManager;
class Engine;
class EnemyController;
class Prefab;
class Scene;
class EnvironmentController;
class UiManager;
namespace net {
class NetworkManager;
}

struct GameSceneOptions {
  std::filesystem::path assets;
  std::filesystem::path profileDir;  // empty: the platform's data folder
  std::optional<std::uint64_t> seed;
  bool adverts = true;  // a rewarded advert can be loaded (the house advert)
  int port = 7777;      // 0: any free port (headless runs side by side)
  // Where the game's host listens: "0.0.0.0" for every network of the phone, so that others
  // can join; headless runs stay on this machine.
  std::string address = "127.0.0.1";
};

struct GameScene {
  // This build's version, which lobbies of other phones compare.
  static constexpr const char* kVersion = "1.0";
  // Games on one machine host on the ports from the first one up.
  static constexpr int kPortRange = 8;
  static constexpr double kSpawnHold = 5;  // seconds a monster may wait for its template

  UiManager* ui = nullptr;
  EnvironmentController* environment = nullptr;
  EnemyController* enemies = nullptr;
  net::NetworkManager* network = nullptr;

  static EngineConfig config(const GameSceneOptions& o);
  // Registers every component class the game's assets name and builds the scene; nothing when
  // an asset is broken (the reason is logged).
  static std::optional<GameScene> build(Engine& engine, const GameSceneOptions& o);

  // Steps of the build that scenes for tests share.
  // The network game on `address` (port 0: any free one), its player made from playerPrefab,
  // with the lobby's discovery beside it.
  static net::NetworkManager& addNetwork(Scene& scene, std::shared_ptr<const Prefab> playerPrefab, int port,
                                         const std::string& address = "127.0.0.1");
  // The progression and language components and the game manager from "UI/GameManager",
  // handed the network, the map controller and the advert component (any may be absent); the
  // language component gets the in-hunt menu's labels. Throws AssetError when the template is
  // broken.
  static UiManager& addGameManager(Engine& engine, net::NetworkManager* network, EnvironmentController* environment,
                                   AdsManager* ads);
};

}  // namespace tf
