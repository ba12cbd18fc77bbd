#pragma once
// One phone for map and spawning tests: the map fixtures (two small environments and three
// monster templates), a network game of one on 127.0.0.1, a camera, the map and monster
// controllers and a stand-in for the hunter.
#include "engine/camera/Camera.h"
#include "game/monsters/EnemyState.h"
#include "tests/game/TestPhone.h"

#include <string>
#include <vector>

namespace tf::test {

struct MapPhone : TestPhone {
  Camera* view = nullptr;
  Transform* hunter = nullptr;  // what the map follows

  MapPhone() : TestPhone({"maps", "maps", std::string(TF_FIXTURE_DIR) + "/maps", 11}) {
    addNetwork(std::shared_ptr<const Prefab>{});
    Scene& s = engine.scene();
    GameObject& cam = s.createGameObject("Camera");
    view = &cam.addComponent<Camera>();
    view->setOrthographicSize(6);
    camera = &cam.addComponent<FollowCamera>();
    camera->setOrthographicSize(6);
    hunter = &s.createGameObject("Player").transform();
    addMapControllers();
    environment->player = hunter;
    environment->mainCamera = camera;
    environment->border = &s.createGameObject("Border").transform();
    engine.runFrames(1);
  }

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
