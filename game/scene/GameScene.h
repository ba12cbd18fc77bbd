#pragma once
// The game's scene, as the phone builds it at start: the camera that follows the hunter, the
// network game (this phone hosts a game of one), the map and monster controllers with the
// ground line and border they keep, the advert, progression and language components, and the
// game manager from "UI/GameManager", which loads the home hub and starts the rest.
#include "engine/core/EngineConfig.h"

#include <filesystem>
#include <optional>

namespace tf {

class Engine;
class EnemyController;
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
};

struct GameScene {
  UiManager* ui = nullptr;
  EnvironmentController* environment = nullptr;
  EnemyController* enemies = nullptr;
  net::NetworkManager* network = nullptr;

  static EngineConfig config(const GameSceneOptions& o);
  // Registers every component class the game's assets name and builds the scene; nothing when
  // an asset is broken (the reason is logged).
  static std::optional<GameScene> build(Engine& engine, const GameSceneOptions& o);
};

}  // namespace tf
