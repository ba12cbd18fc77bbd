#include "game/huntflow/LoadingCurtain.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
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
// The halves' smoothing time: a slide in or out of a tenth of a second, so that a switch with
// its 2 seconds closed stays within 3 seconds.
constexpr float kSlideTime = 0.1f;

float localX(const Ref<RectTransform>& half) { return half ? half->transform().localPosition().x : 0.0f; }

void smoothToward(const Ref<RectTransform>& half, Vec3 target, Vec3& velocity, float dt) {
  if (!half) return;
  Transform& t = half->transform();
  t.setLocalPosition(mathf::smoothDamp(t.localPosition(), target, velocity, kSlideTime, kNoSpeedLimit, dt));
}

// Past the edge of the screen, its edge strip included, a half covers nothing any more: the
// screen is open and takes taps. The next close starts from there.
bool offScreen(const Ref<RectTransform>& half, bool left, float screenWidth) {
  if (!half) return true;
  const Rect r = half->screenRect();
  const float strip = 0.02f * r.width;
  return left ? r.x + r.width + strip <= 0 : r.x - strip >= screenWidth;
}

void showHalf(const Ref<RectTransform>& half, bool on) {
  if (half) half->gameObject().setActive(on);
}

// Fading in starts the sound; fading out stops it at the end.
Routine sound(Ref<AudioSource> source, bool fadeIn) {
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
}  // namespace

void LoadingCurtain::reflectHalves(Reflector& r) {
  r.field("loadLeft", loadLeft);
  r.field("loadRight", loadRight);
  r.field("loadPLeft", loadPLeft);
  r.field("loadPRight", loadPRight);
}

void LoadingCurtain::reflectScreens(Reflector& r) {
  r.field("loading", loading);
  r.field("gamePlayUI", gamePlayUI);
}

void LoadingCurtain::switchToHunt() { ui_.startRoutine(closing(true)); }

void LoadingCurtain::switchToHome(bool start) {
  // The loader raises the loading flag before the curtain first looks at it.
  ui_.startRoutine(homeLoader("UI/HomeScreen", start));
  ui_.startRoutine(closing(false));
}

Routine LoadingCurtain::homeLoader(std::string path, bool start) {
  auto& flags = UiManager::shared(ui_.engine());
  flags.isLoading = true;
  auto request = ui_.engine().assets().loadAsync<Prefab>(path);
  while (!request.isDone()) co_await nextFrame();
  if (!request.asset()) {
    log::error("home hub \"{}\" did not load: {}", path, request.error());
    flags.isLoading = false;
    co_return;
  }
  GameObject& hub = request.asset()->instantiate(ui_.scene(), &ui_.gameObject());
  home = hub.getComponent<HomeHub>();
  if (home) home->setManager(&ui_, ui_.network(), start);
  if (loading) loading->setAsLastSibling();
  flags.isLoading = false;
}

Routine LoadingCurtain::closing(bool GameState) {
  Engine& engine = ui_.engine();
  auto& flags = UiManager::shared(engine);
  fadeSound(true);
  showHalf(loadLeft, true);
  showHalf(loadRight, true);
  Vec3 leftVelocity, rightVelocity;
  while (loadLeft && localX(loadLeft) + 1 < -490) {
    const float dt = engine.time().deltaTime();
    smoothToward(loadLeft, {-490, 0, 0}, leftVelocity, dt);
    smoothToward(loadRight, {490, 0, 0}, rightVelocity, dt);
    co_await nextFrame();
  }
  // However fast the load, the curtain stays closed 2 seconds.
  float timer = 0;
  while (flags.isLoading || timer < 2) {
    const float dt = engine.time().deltaTime();
    if (loadPLeft) loadPLeft->transform().rotate(180 * dt);
    if (loadPRight) loadPRight->transform().rotate(180 * dt);
    timer += dt;
    co_await nextFrame();
  }
  if (GameState) {
    if (home) ui_.scene().destroy(home->hubObject());
    engine.assets().releaseUnused();
    if (gamePlayUI) gamePlayUI->setActive(true);
    flags.sceneState = "Game";
    if (progressionManager::shared(engine).tutorialInprogress) {
      if (progressionManager* progression = ui_.progression()) progression->triggerTutorial();
    } else {
      PlayerMovement::shared(engine).gameStart = true;
    }
  } else {
    if (home) home->hubObject().setActive(true);
    if (gamePlayUI) gamePlayUI->setActive(false);
    if (EnvironmentController* environment = ui_.environmentController()) environment->unloadEnvironemnt();
    flags.sceneState = "Home";
  }
  ui_.startRoutine(opening());
}

Routine LoadingCurtain::opening() {
  Engine& engine = ui_.engine();
  auto& flags = UiManager::shared(engine);
  PlayerState* player = ui_.getPlayer();
  if (player && !player->isServer() && flags.sceneState == "Home") {
    player->SaveState();
    ui_.startRoutine(ui_.disconnectRoutine());
  }
  Vec3 leftVelocity, rightVelocity;
  const float width = Input::of(engine).screenWidth();
  while (loadLeft && localX(loadLeft) - 1 > -2000 && !flags.isLoading &&
         !(offScreen(loadLeft, true, width) && offScreen(loadRight, false, width))) {
    const float dt = engine.time().deltaTime();
    smoothToward(loadLeft, {-2000, 0, 0}, leftVelocity, dt);
    smoothToward(loadRight, {2000, 0, 0}, rightVelocity, dt);
    co_await nextFrame();
  }
  if (!flags.isLoading) {
    if (loadPLeft) loadPLeft->transform().setLocalRotation(0);
    if (loadPRight) loadPRight->transform().setLocalRotation(0);
    showHalf(loadLeft, false);
    showHalf(loadRight, false);
  }
  EnvironmentController* environment = ui_.environmentController();
  if (flags.sceneState == "Game" && environment) {
    if (environment->state) environment->state->startAmbiance();
    environment->spawnEnemy();
  }
  fadeSound(false);
}

// At a low frame rate the fade-in (per-frame steps) can outlast the curtain; a fade-out
// running beside it would hold the volume still for ever, so the newer fade wins.
void LoadingCurtain::fadeSound(bool fadeIn) {
  if (fade_.valid()) ui_.stopRoutine(fade_);
  fade_ = ui_.startRoutine(sound(ui_.getComponent<AudioSource>(), fadeIn));
}

}  // namespace tf
