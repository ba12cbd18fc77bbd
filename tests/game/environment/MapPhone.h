#pragma once
// One phone for map and spawning tests: the headless engine over the map fixtures (two small
// environments and three monster templates), hosting a network game of one on 127.0.0.1, with
// a camera, the environment controller, the enemy controller and a stand-in player transform.
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraModule.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Scene.h"
#include "game/scene/GameComponents.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentController.h"

#include <string>
#include <vector>

namespace tf::test {

struct MapPhone {
  Engine engine;
  net::NetworkManager* network = nullptr;
  Camera* camera = nullptr;
  FollowCamera* follow = nullptr;
  EnvironmentController* environment = nullptr;
  EnemyController* enemies = nullptr;
  Transform* player = nullptr;

  static EngineConfig config() {
    EngineConfig c;
    c.name = "maps";
    c.assetRoot = std::string(TF_FIXTURE_DIR) + "/maps";
    c.seed = 11;
    return c;
  }

  MapPhone() : engine(config()) {
    registerGameComponents(engine);
    Scene& s = engine.scene();
    network = &s.createGameObject("Network").addComponent<net::NetworkManager>();
    network->settings().address = "127.0.0.1";
    network->settings().port = 0;
    GameObject& cam = s.createGameObject("Camera");
    camera = &cam.addComponent<Camera>();
    camera->setOrthographicSize(6);
    follow = &cam.addComponent<FollowCamera>();
    follow->setOrthographicSize(6);
    player = &s.createGameObject("Player").transform();
    environment = &s.createGameObject("Environment").addComponent<EnvironmentController>();
    enemies = &s.createGameObject("Enemies").addComponent<EnemyController>();
    environment->enemyController = enemies;
    environment->player = player;
    environment->mainCamera = follow;
    environment->border = &s.createGameObject("Border").transform();
    engine.runFrames(1);
  }

  bool host() { return network->startHost(); }
  bool loading() { return UiManager::shared(engine).isLoading; }

  // Until the map and its monster templates are in.
  bool load(int mode, const std::vector<HuntMonsterInfo>& monsters) {
    environment->loadEnvironment(mode, monsters);
    return engine.runUntil([&] { return !loading() && environment->gamePlay; }, 120);
  }

  // What a monster's own start does once it is spawned: join the enemy controller.
  void adoptSpawned() {
    Scene& s = engine.scene();
    for (std::size_t i = 0; i < s.rootCount(); ++i)
      if (GameObject* g = s.root(i); g && g->getComponent<EnemyState>()) {
        g->setParent(&enemies->gameObject());
        --i;
      }
  }

  std::vector<GameObject*> monsters() {
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < enemies->gameObject().childCount(); ++i) out.push_back(enemies->gameObject().child(i));
    return out;
  }
};

inline HuntMonsterInfo entry(const std::string& name, float x, float y, float z) { return {name, x, y, z}; }

}  // namespace tf::test
