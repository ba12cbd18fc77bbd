#pragma once
// The hunt's monsters, all of them children of this object: it loads the hunt's monster
// templates (and registers them for spawning on every peer), places the main monsters, runs
// one spawner per kind of small monster, spawns minions on request and clears it all at the
// end of a hunt.
#include "engine/math/Vec3.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/Ref.h"
#include "game/data/HuntMonsterInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

class Prefab;
namespace net {
class NetworkManager;
}

class EnemyController : public net::NetworkedComponent {
 public:
  struct Shared {
    bool gameInProgess = false;  // a hunt is running; the first win or loss clears it
  };
  static Shared& shared(Engine& engine);

  std::vector<std::shared_ptr<const Prefab>> enemeies;  // templates, in load order
  Ref<Transform> floor;                                 // what the monsters' shadows follow
  // Each kept entry is (xPos, yPos, template index).
  std::vector<Vec3> enemySpawnPoints;  // main monsters
  bool isDoneloading = false;
  std::vector<Vec3> spawnableMonsterIndex;   // minions others call in
  std::vector<Vec3> environmentmonsterInfo;  // small-monster spawners
  std::vector<Ref<Transform>> playerPos;
  int mainMonsterCount = 0;

  EnemyController();
  ~EnemyController() override;

  void reflect(Reflector& r) override;

  void loadEnemies(const std::vector<HuntMonsterInfo>& monsterInfo);
  // Files each entry by its role; returns the distinct template names in order of first appearance.
  std::vector<std::string> loadEnemyInfo(const std::vector<HuntMonsterInfo>& monsterInfo);
  void loadEnemiesAsset(const std::vector<std::string>& names);

  // Host only; minuSpawn places a main monster.
  void spawnEnemy(int index, float xPos, bool minuSpawn);
  void starEnvrionmentRoute();
  Routine spawnSmallEnemy(int inputX, int inputY, int index);
  float determinePos(int i);
  void clear();

 private:
  Routine loadingAssets(std::vector<std::string> names);
  bool host() const;
  net::NetworkManager* network() const;
  std::vector<std::string> registered_;  // template paths this controller registered for spawning
};

}  // namespace tf
