#include "game/huntflow/LoadingCurtain.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnvironmentController.h"
#include "game/monsters/EnvironmentState.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/services/progressionManager.h"

#include <limits>

namespace tf {
namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float localX(const Ref<RectTransform>& half) { return half ? half->transform().localPosition().x : 0.0f; }

void smoothToward(const Ref<RectTransform>& half, Vec3 target, Vec3& velocity, float dt) {
  if (!half) return;
  Transform& t = half->transform();
  t.setLocalPosition(mathf::smoothDamp(t.localPosition(), target, velocity, 0.5f, kNoSpeedLimit, dt));
}

void showHalf(const Ref<RectTransform>& half, bool on) {
  if (half) half->gameObject().setActive(on);
}
}  // namespace

Routine LoadingCurtain::homeLoader(UiManager& ui, std::string path, bool start) {
  UiManager::shared(ui.engine()).isLoading = true;
  auto request = ui.engine().assets().loadAsync<Prefab>(path);
  while (!request.isDone()) co_await nextFrame();
  if (!request.asset()) {
    log::error("home hub \"{}\" did not load: {}", path, request.error());
    UiManager::shared(ui.engine()).isLoading = false;
    co_return;
  }
  GameObject& hub = request.asset()->instantiate(ui.scene(), &ui.gameObject());
  ui.home = hub.getComponent<HomeHub>();
  if (ui.home) ui.home->setManager(&ui, ui.networkManager.get(), start);
  if (ui.loading) ui.loading->setAsLastSibling();
  UiManager::shared(ui.engine()).isLoading = false;
}

Routine LoadingCurtain::closing(UiManager& ui, bool GameState) {
  Engine& engine = ui.engine();
  auto& flags = UiManager::shared(engine);
  fadeSound(ui, true);
  showHalf(ui.loadLeft, true);
  showHalf(ui.loadRight, true);
  Vec3 leftVelocity, rightVelocity;
  while (ui.loadLeft && localX(ui.loadLeft) + 1 < -490) {
    const float dt = engine.time().deltaTime();
    smoothToward(ui.loadLeft, {-490, 0, 0}, leftVelocity, dt);
    smoothToward(ui.loadRight, {490, 0, 0}, rightVelocity, dt);
    co_await nextFrame();
  }
  // However fast the load, the curtain stays closed 2 seconds.
  float timer = 0;
  while (flags.isLoading || timer < 2) {
    const float dt = engine.time().deltaTime();
    if (ui.loadPLeft) ui.loadPLeft->transform().rotate(180 * dt);
    if (ui.loadPRight) ui.loadPRight->transform().rotate(180 * dt);
    timer += dt;
    co_await nextFrame();
  }
  if (GameState) {
    if (ui.home) ui.scene().destroy(ui.home->hubObject());
    engine.assets().releaseUnused();
    if (ui.gamePlayUI) ui.gamePlayUI->setActive(true);
    flags.sceneState = "Game";
    if (progressionManager::shared(engine).tutorialInprogress) {
      if (ui.progressionManager) ui.progressionManager->triggerTutorial();
    } else {
      PlayerMovement::shared(engine).gameStart = true;
    }
  } else {
    if (ui.home) ui.home->hubObject().setActive(true);
    if (ui.gamePlayUI) ui.gamePlayUI->setActive(false);
    if (ui.environment) ui.environment->unloadEnvironemnt();
    flags.sceneState = "Home";
  }
  ui.startRoutine(opening(ui));
}

Routine LoadingCurtain::opening(UiManager& ui) {
  Engine& engine = ui.engine();
  auto& flags = UiManager::shared(engine);
  PlayerState* player = ui.getPlayer();
  if (player && !player->isServer() && flags.sceneState == "Home") {
    player->SaveState();
    ui.startRoutine(ui.disconnectRoutine());
  }
  Vec3 leftVelocity, rightVelocity;
  while (ui.loadLeft && localX(ui.loadLeft) - 1 > -2000 && !flags.isLoading) {
    const float dt = engine.time().deltaTime();
    smoothToward(ui.loadLeft, {-2000, 0, 0}, leftVelocity, dt);
    smoothToward(ui.loadRight, {2000, 0, 0}, rightVelocity, dt);
    co_await nextFrame();
  }
  if (!flags.isLoading) {
    if (ui.loadPLeft) ui.loadPLeft->transform().setLocalRotation(0);
    if (ui.loadPRight) ui.loadPRight->transform().setLocalRotation(0);
    showHalf(ui.loadLeft, false);
    showHalf(ui.loadRight, false);
  }
  if (flags.sceneState == "Game" && ui.environment) {
    if (ui.environment->state) ui.environment->state->startAmbiance();
    ui.environment->spawnEnemy();
  }
  fadeSound(ui, false);
}

Routine LoadingCurtain::sound(Ref<AudioSource> source, bool fadeIn) {
  if (!source) co_return;
  if (fadeIn) {
    source->play();
    while (source && source->volume() < 0.6f) {
      source->setVolume(source->volume() + 0.005f);
      co_await nextFrame();
    }
  } else {
    while (source && source->volume() > 0) {
      source->setVolume(source->volume() - 0.005f);
      co_await nextFrame();
    }
    if (source) source->stop();
  }
}

// At a low frame rate the fade-in (per-frame steps) can outlast the curtain; a fade-out
// running beside it would hold the volume still for ever, so the newer fade wins.
void LoadingCurtain::fadeSound(UiManager& ui, bool fadeIn) {
  if (ui.loadingFade_.valid()) ui.stopRoutine(ui.loadingFade_);
  ui.loadingFade_ = ui.startRoutine(sound(ui.getComponent<AudioSource>(), fadeIn));
}

}  // namespace tf
