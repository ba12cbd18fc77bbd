/*
 * Swaps map environments in and out and scrolls the loaded one with the player and camera. The
 * loading routine unloads the old map, waits for the prefab and the monsters, records each layer's
 * resting scale and height, and only then sets gamePlay, which lets update run. Each frame, update
 * moves the layers from those records and from the player's step since the last frame. A set
 * ground marks a map as loaded, and unloadEnvironemnt does nothing without it.
 */
#include "game/monsters/EnvironmentController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SplineSprite.h"
#include "engine/scene/Scene.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnvironmentState.h"
#include "game/monsters/GameSceneFlags.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRoster.h"
#include "game/player/PlayerState.h"

namespace tf {

EnvironmentController::EnvironmentController() = default;
EnvironmentController::~EnvironmentController() = default;

EnvironmentController::Shared& EnvironmentController::shared(Engine& engine) { return engine.slot<Shared>(); }

void EnvironmentController::reflect(Reflector& r) {
  r.field("border", border);
  r.field("player", player);
  r.field("enemyController", enemyController);
  r.field("mainCamera", mainCamera);
}

std::string EnvironmentController::environmentPath(int mode) {
  switch (mode) {
    case 1: return "Environment/Forest/Forest";
    case 2: return "Environment/Cave/Cave";
    case 3: return "Environment/Swamp/Swamp";
    case 4: return "Environment/Desert/Desert";
    case 5: return "Environment/RainForest/RainForest";
    case 6: return "Environment/Volcano/Volcano";
    case 7: return "Environment/Snow/Snow";
    default: return "Environment/Training/TrainingGround";
  }
}

void EnvironmentController::loadEnvironment(int mode, const std::vector<HuntMonsterInfo>& monsterInfos) {
  startRoutine(loading(mode, monsterInfos));
}

// Takes the list by value because the routine outlives the call that started it; a reference could
// dangle after the first wait.
Routine EnvironmentController::loading(int mode, std::vector<HuntMonsterInfo> monsterInfos) {
  GameSceneFlags::of(engine()).isLoading = true;
  // Must come before loadEnemies: unloading clears the enemy controller and would wipe out the new
  // monsters.
  unloadEnvironemnt();
  if (enemyController) enemyController->loadEnemies(monsterInfos);
  const std::string path = environmentPath(mode);
  auto request = engine().assets().loadAsync<Prefab>(path);
  while (!request.isDone() || (enemyController && !enemyController->isDoneloading)) co_await nextFrame();
  if (!request.asset()) {
    // A missing map is a broken build; say so, and do not keep the curtain closed for ever.
    log::error("environment \"{}\" did not load: {}", path, request.error());
    GameSceneFlags::of(engine()).isLoading = false;
    co_return;
  }
  GameObject& env = request.asset()->instantiate(scene(), &gameObject());
  environment_ = &env;
  state = env.getComponent<EnvironmentState>();
  if (state) {
    envSprite = state->envSprite;
    environmentEffects = state->environmentEffect;
    movementSpeed = state->movementSpeed;
    ground = state->ground;
  }
  // update indexes this list by layer without a check. Layers with no speed of their own get 0 and
  // so count as ground strips.
  movementSpeed.resize(envSprite.size(), 0.0f);

  Camera* cam = Camera::main(engine());
  float& halfWidth = shared(engine()).screenWorldHalfWidth;
  if (cam) halfWidth = cam->viewportToWorldPoint({1, 1, 0}).x;
  const float cx = cam ? cam->transform().position().x : 0.0f;
  envSpriteScales.assign(envSprite.size(), Vec3{1, 1, 1});
  envSpriteY.assign(envSprite.size(), 0.0f);
  for (std::size_t j = 0; j < envSprite.size(); ++j) {
    SplineSprite* layer = envSprite[j].get();
    if (!layer) continue;
    const Vec3 scale = layer->transform().localScale();
    if (layer->pointCount() >= 2 && scale.x != 0) {
      const Vec3 first = layer->getPosition(0);
      // Points are in the layer's local space, hence the division by its scale. With the camera
      // and layer at x = 0, a half width of 10 and a scale of 2, the points go to -5 and 5, which
      // is -10 and 10 in the world.
      layer->setPosition(0, {cx - halfWidth / scale.x, first.y, first.z});
      layer->setPosition(1, {cx + halfWidth / scale.x, first.y, first.z});
    }
    // update computes from these resting values rather than the current ones, so the zoom does not
    // compound from frame to frame.
    envSpriteScales[j] = scale;
    envSpriteY[j] = layer->transform().position().y;
  }

  // Without this the first update would scroll the layers by the whole distance from an old
  // position.
  if (player) previousPlayerPos = player->position().x;
  // unloadEnvironemnt puts the player and the border back at these places.
  if (player) originalPosPlayer = player->position();
  if (border) originalPosBoreder = border->position();
  gamePlay = true;
  if (state) {
    if (const auto* roster = scene().findObjectOfType<PlayerRoster>())
      for (const Ref<PlayerState>& p : roster->players())
        if (p)
          if (auto* move = p->getComponent<PlayerMovement>()) move->setUpStepSound(state->playerSteps);
  }
  GameSceneFlags::of(engine()).isLoading = false;
}

void EnvironmentController::update() {
  if (!gamePlay || !player) return;
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  if (!mainCamera) mainCamera = scene().findObjectOfType<FollowCamera>();
  const float cx = cam->transform().position().x;
  const float px = player->position().x;
  // Without a follow camera the size counts as 6, which leaves the ground strips at their resting
  // scale.
  const float z = mainCamera ? mainCamera->orthographicSize() : 6.0f;
  const float halfWidth = shared(engine()).screenWorldHalfWidth;
  if (ground) MovePos(*ground, cx);
  if (border) MovePos(*border, cx);
  for (std::size_t i = 0; i < envSprite.size(); ++i) {
    SplineSprite* layer = envSprite[i].get();
    if (!layer) continue;
    Transform& t = layer->transform();
    if (movementSpeed[i] != 0) {
      // The factor is the share of the player's step that the layer makes too: at 0.8, a step of 1
      // moves it 0.8, so it falls 0.2 behind. At 1 it would keep level with the player.
      transLate(t, (px - previousPlayerPos) * movementSpeed[i]);
    } else {
      // A ground strip: unchanged at the normal zoom of 6, grown about the player beyond it.
      const Vec3 scale = envSpriteScales[i] * (z / 6.0f);
      t.setLocalScale(scale);
      // At a zoom of 7.5 a strip of scale 1 grows to 1.25 and rises by 1.5 * 2 / 1.25 = 2.4. With
      // the player at 4.5, its x becomes -(4 * 0.25) = -1, which holds the strip's point at 4,
      // half a unit left of the player, in place.
      const float y = scale.y != 0 ? envSpriteY[i] + (z - 6.0f) * 2.0f / scale.y : envSpriteY[i];
      t.setPosition({-((px - 0.5f) * (z / 6.0f - 1.0f)), y, t.position().z});
    }
    // Comes after the move because it works from the layer's new position and scale.
    clipSpriteShape(*layer, cx, halfWidth);
  }
  for (const Ref<ParticleSystem>& e : environmentEffects)
    if (e) transLate(e->transform(), px - previousPlayerPos);
  // Updated last, since the layers and effects above all measure the step from the old value.
  previousPlayerPos = px;
}

void EnvironmentController::MovePos(Transform& target, float xPos) {
  const Vec3 p = target.position();
  target.setPosition({xPos, p.y, p.z});
}

void EnvironmentController::transLate(Transform& target, float speed) { target.translate({speed, 0, 0}); }

// With the camera at 0 and a length of 10, a first point at -12 lies inside the limit of -15, so a
// new one is put at -30. The right side mirrors this. New points take the height of the old end,
// so the strip continues level.
void EnvironmentController::clipSpriteShape(SplineSprite& target, float cameraX, float length) {
  const int n = target.pointCount();
  if (n < 2) return;
  const float wx = target.transform().position().x;
  const float s = target.transform().localScale().x;
  if (s == 0) return;
  const Vec3 first = target.getPosition(0), second = target.getPosition(1);
  const Vec3 beforeLast = target.getPosition(n - 2), last = target.getPosition(n - 1);
  const float c = 1.5f * length;
  bool inserted = false;
  if (wx + s * first.x >= cameraX - c) {
    target.insertPoint(0, {(cameraX - 3 * length - wx) / s, first.y, first.z});
    inserted = true;
  }
  if (wx + s * last.x <= cameraX + c)
    target.insertPoint(target.pointCount(), {(cameraX + 3 * length - wx) / s, last.y, last.z});
  // Removal goes by the points as they were; a point just put in front shifts the indices.
  if (cameraX - c >= wx + s * second.x && target.pointCount() > 2) target.removePoint(inserted ? 1 : 0);
  // The end point goes only when its neighbour already lies past the limit: with points at 16 and
  // 30 and a limit of 15, the one at 30 is dropped. At least two points are kept.
  if (cameraX + c <= wx + s * beforeLast.x && target.pointCount() > 2) target.removePoint(target.pointCount() - 1);
}

void EnvironmentController::spawnEnemy() {
  if (!enemyController) return;
  enemyController->mainMonsterCount = 0;
  // Copied so that the loop does not depend on the controller's own list staying unchanged while
  // it spawns.
  const std::vector<Vec3> points = enemyController->enemySpawnPoints;
  // A point's z is not a depth but the monster's number: {12, 0, 3} spawns number 3 at x = 12.
  for (const Vec3& p : points) enemyController->spawnEnemy(static_cast<int>(p.z), p.x, true);
  enemyController->starEnvrionmentRoute();
}

void EnvironmentController::unloadEnvironemnt() {
  if (!ground) return;
  // Cleared first, so a second call returns at once instead of destroying and resetting again.
  ground.reset();
  envSprite.clear();
  environmentEffects.clear();
  // The root is held as a Ref, so an environment that is already gone is skipped.
  if (GameObject* env = environment_.get()) scene().destroy(*env);
  environment_.reset();
  state.reset();
  if (player) player->setPosition(originalPosPlayer);
  if (border) border->setPosition(originalPosBoreder);
  resetLocalPlayer();
  // Keeps update from running between maps, until the next load has finished.
  gamePlay = false;
  engine().assets().releaseUnused();
  if (enemyController) enemyController->clear();
  resetLocalPlayer();
}

void EnvironmentController::resetLocalPlayer() {
  if (const auto* roster = scene().findObjectOfType<PlayerRoster>())
    if (PlayerState* p = roster->getPlayer()) p->reset();
}

}  // namespace tf
