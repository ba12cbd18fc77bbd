#pragma once
// Loads the hunt's map environment by path (with the hunt's monster templates), keeps the
// ground, the border and the scenery layers around the camera every frame (parallax, ground
// strips that grow with the zoom and never end), and unloads it all on the way home.
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/player/PlayerMap.h"

#include <string>
#include <vector>

namespace tf {

class EnemyController;
class EnvironmentState;
class FollowCamera;
class ParticleSystem;
class SplineSprite;

class EnvironmentController : public Component, public PlayerMap {
 public:
  // Class-wide values of one running game.
  struct Shared {
    float screenWorldHalfWidth = 0;  // half the visible width, taken when a map loads
  };
  static Shared& shared(Engine& engine);

  Ref<Transform> border;
  Ref<Transform> player;
  Ref<EnemyController> enemyController;
  float previousPlayerPos = 0;
  std::vector<Ref<SplineSprite>> envSprite;  // the scenery layers of the loaded map
  std::vector<Ref<ParticleSystem>> environmentEffects;
  std::vector<float> movementSpeed;  // per layer: parallax factor; 0 = a ground strip
  Ref<Transform> ground;             // set while an environment is loaded
  Ref<EnvironmentState> state;
  bool gamePlay = false;
  Vec3 originalPosPlayer, originalPosBoreder;
  Ref<FollowCamera> mainCamera;  // for its zoom
  std::vector<Vec3> envSpriteScales;
  std::vector<float> envSpriteY;

  EnvironmentController();
  ~EnvironmentController() override;

  void reflect(Reflector& r) override;
  void followPlayer(Transform& hunter) override { player = &hunter; }
  Transform* groundLine() const override { return ground.get(); }
  void update() override;

  // Map 1-7 by index; any other index is the training ground.
  static std::string environmentPath(int mode);

  void loadEnvironment(int mode, const std::vector<HuntMonsterInfo>& monsterInfos);
  void spawnEnemy();
  void unloadEnvironemnt();

  static void MovePos(Transform& target, float xPos);
  static void transLate(Transform& target, float speed);
  // Keeps a ground strip reaching 1.5 to 3 lengths past each side of the camera.
  static void clipSpriteShape(SplineSprite& target, float cameraX, float length);

 private:
  Routine loading(int mode, std::vector<HuntMonsterInfo> monsterInfos);
  void resetLocalPlayer();

  Ref<GameObject> environment_;
};

}  // namespace tf
