#pragma once
// The game's own scene over the shipped assets, in a hunt, drawn by the SDL renderer into memory
// at a chosen screen size: what a phone of that size shows. Frames are only drawn once a hunt
// is on, so the boot stays quick.
#include "app/hunt/HuntLaunch.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/NullInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/Screenshot.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/scene/GameScene.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tf::test {

// Where the pictures of these tests are kept for a person to look at.
inline std::filesystem::path pictureFolder() {
  const char* wanted = std::getenv("TF_PICTURE_DIR");
  const std::filesystem::path dir = wanted ? wanted : std::filesystem::path(TF_BINARY_DIR) / "hunt-frames";
  std::filesystem::create_directories(dir);
  return dir;
}

struct OffscreenHunt {
  OffscreenHunt(const std::string& name, Vec2 size)
      : options{TF_ASSET_DIR, scenarioFolder(name), 1, false, 0},
        engine(GameScene::config(options)),
        target(std::make_unique<OffscreenTarget>(static_cast<int>(size.x), static_cast<int>(size.y))),
        size(size) {
    scene = GameScene::build(engine, options);
    Input::of(engine).setSource(std::make_shared<NullInputSource>(size));
  }
  ~OffscreenHunt() { RenderSystem::of(engine).setBackend(nullptr); }  // the textures go with the target

  // Boots into the hub and plays the hub's start of hunt `choice` ("MAP:HUNT") until the
  // curtain is open and the monsters are out.
  bool start(const std::string& choice) {
    if (!scene || !target->valid() || !app::HuntLaunch::boot(engine, *scene)) return false;
    std::string error;
    if (!app::HuntLaunch::start(engine, *scene, *app::HuntChoice::parse(choice), error)) {
      ADD_FAILURE() << error;
      return false;
    }
    const bool on = engine.runUntil(
        [&] {
          return UiManager::shared(engine).sceneState == "Game" && EnemyController::shared(engine).gameInProgess &&
                 !scene->ui->curtain().loadLeft->gameObject().activeSelf();
        },
        60 * 60);
    if (on) RenderSystem::of(engine).setBackend(backend());
    return on;
  }

  // The screen turned into another of this size, as a window resized.
  void resize(Vec2 to) {
    RenderSystem::of(engine).setBackend(nullptr);
    backend_.reset();
    target = std::make_unique<OffscreenTarget>(static_cast<int>(to.x), static_cast<int>(to.y));
    size = to;
    Input::of(engine).setSource(std::make_shared<NullInputSource>(size));
    RenderSystem::of(engine).setBackend(backend());
  }

  // Fingers from now on, at this screen's size.
  void play(InputTimeline timeline) {
    timeline.screen = size;
    Input::of(engine).setSource(
        std::make_shared<ScriptedInputSource>(std::make_shared<const InputTimeline>(std::move(timeline))));
  }

  // The picture of the frame just run.
  Screenshot shot() { return *Screenshot::capture(target->renderer()); }
  // The same moment drawn again, as it is now (after showing or hiding something).
  Screenshot redraw() {
    backend()->draw(RenderSystem::of(engine).buildList());
    return shot();
  }

  // The same moment drawn without the items `drop` picks.
  Screenshot without(const std::function<bool(const DrawItem&)>& drop) {
    RenderList list = RenderSystem::of(engine).buildList();
    std::erase_if(list.items, drop);
    backend()->draw(list);
    return shot();
  }
  // ... without what one object and everything under it draws.
  Screenshot without(const GameObject& root) {
    return without([&root](const DrawItem& i) { return isUnder(i.source, root); });
  }
  static bool isUnder(const GameObject* go, const GameObject& root) {
    for (; go; go = go->parent())
      if (go == &root) return true;
    return false;
  }

  // A world point in screen pixels (bottom left origin), through the main camera.
  Vec2 pixelOf(Vec3 world) {
    const RenderList list = RenderSystem::of(engine).buildList();
    return list.view ? list.view->worldToPixels(world.xy()) : Vec2{};
  }

  const std::shared_ptr<SdlRenderBackend>& backend() {
    if (!backend_) backend_ = std::make_shared<SdlRenderBackend>(target->renderer(), TF_ASSET_DIR);
    return backend_;
  }

  GameSceneOptions options;
  Engine engine;
  std::optional<GameScene> scene;
  std::unique_ptr<OffscreenTarget> target;
  Vec2 size;

 private:
  std::shared_ptr<SdlRenderBackend> backend_;
};

// How many pixels of a box (screen pixels, bottom left origin) two pictures of one size show
// plainly differently; the box is cut to the picture.
inline int changedPixels(const Screenshot& a, const Screenshot& b, const Rect& box) {
  int changed = 0;
  const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
  const int x1 = std::min(a.width(), static_cast<int>(std::ceil(box.x + box.width)));
  const int y1 = std::min(a.height(), static_cast<int>(std::ceil(box.y + box.height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.12f) ++changed;
    }
  return changed;
}

}  // namespace tf::test
