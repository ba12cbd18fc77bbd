#pragma once
// A phone for profile tests: an engine hosting a network game of one, whose player prefab
// carries a PlayerState, saving into a folder of its own.
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/scene/Scene.h"
#include "game/data/ProfileFile.h"
#include "game/player/PlayerState.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tf::test {

inline std::filesystem::path freshFolder(const std::string& name) { return tf::test::freshTempFolder(name); }

inline EngineConfig peerConfig() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/game";
  c.seed = 1;
  c.clock = [] { return *DateTime::fromParts(2026, 12, 21, 10, 0, 0); };
  return c;
}

struct ProfilePeer {
  Engine engine{peerConfig()};
  net::NetworkManager* manager = nullptr;
  std::filesystem::path folder;

  explicit ProfilePeer(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {
    engine.slot<ProfileFile::Settings>().folder = folder;
    manager = &engine.scene().createGameObject("Network").addComponent<net::NetworkManager>();
    manager->settings().address = "127.0.0.1";
    manager->settings().port = 0;
    auto root = engine.scene().createTemplate("Player");
    root->addComponent<net::NetworkIdentity>();
    root->addComponent<PlayerState>();
    manager->setPlayerPrefab(std::make_shared<Prefab>("Test/Player", std::move(root)));
  }

  PlayerState* start() {
    if (!manager->startHost()) return nullptr;
    for (int i = 0; i < 10; ++i) {
      engine.frame();
      for (PlayerState* p : engine.scene().findObjectsOfType<PlayerState>())
        if (p->isLocalPlayer()) return p;
    }
    return nullptr;
  }

  std::filesystem::path file() const { return folder / ProfileFile::kFileName; }
};

}  // namespace tf::test
