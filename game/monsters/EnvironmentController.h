#pragma once
// Loads the hunt's map environment by path and unloads it on the way home. So far the load of
// the environment itself, its state, the start of the hunt's spawning and the unload; the
// scenery that follows the camera and the monster templates come with the maps.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/HuntMonsterInfo.h"

#include <string>
#include <vector>

namespace tf {

class EnemyController;
class EnvironmentState;

class EnvironmentController : public Component {
 public:
  Ref<Transform> border;
  Ref<Transform> player;
  Ref<EnemyController> enemyController;
  Ref<Transform> ground;  // set while an environment is loaded
  Ref<EnvironmentState> state;
  bool gamePlay = false;
  Vec3 originalPosPlayer, originalPosBoreder;

  EnvironmentController();
  ~EnvironmentController() override;

  void reflect(Reflector& r) override;

  // Map 1-7 by index; any other index is the training ground.
  static std::string environmentPath(int mode);

  void loadEnvironment(int mode, const std::vector<HuntMonsterInfo>& monsterInfos);
  void spawnEnemy();
  void unloadEnvironemnt();

 private:
  Routine loading(int mode, std::vector<HuntMonsterInfo> monsterInfos);
  void resetLocalPlayer();

  Ref<GameObject> environment_;
};

}  // namespace tf
