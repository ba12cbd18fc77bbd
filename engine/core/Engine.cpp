/*
 * Builds one running game and drives it frame by frame. The constructor sets up the scene and
 * assets, registers the text and prefab loaders, then applies the project settings. From there
 * frame() is the one path of control: runFrames and runUntil only repeat it, and modules join in
 * through hooks that it fires between the scene's and the routines' steps.
 */
#include "engine/core/Engine.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <random>

namespace tf {
namespace {
std::uint64_t osSeed() {
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}
}  // namespace

// config_ is declared first among the members, so it already holds the moved-in value when random_
// and assets_ read it.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed ? *config_.seed : osSeed()),
      routines_(time_),
      scene_(std::make_unique<Scene>(*this)),
      assets_(std::make_unique<Assets>(config_.assetRoot)) {
  assets_->registerLoader<TextAsset>(
      [](Assets& a, const std::string& path) -> std::shared_ptr<const TextAsset> {
        // Tries the extensions in order, so "a/b" finds a/b.json before a/b.txt, and last the path
        // exactly as given.
        for (const char* ext : {".json", ".txt", ""})
          if (auto text = a.readFile(path + ext)) return std::make_shared<const TextAsset>(TextAsset{std::move(*text)});
        return nullptr;
      },
      {".json", ".txt"});
  assets_->registerLoader<Prefab>([this](Assets&, const std::string& path) { return PrefabLoader::load(*this, path); },
                                  {".prefab"});

  // Without the file the defaults of ProjectSettings stay; a file that does not parse makes
  // construction throw.
  if (auto text = assets_->readFile("ProjectSettings.json")) {
    std::string error;
    auto s = JsonRecord::parse<ProjectSettings>(*text, error);
    if (!s) throw AssetError("ProjectSettings: " + error);
    setSettings(*s);
  }
}

// Left to member destruction, hooks_ would go before slots_, since it is declared later; clearing
// the slots here reverses that.
Engine::~Engine() {
  scene_->destroyAll();
  assets_.reset();  // templates go while the scene they were made for still exists
  slots_.clear();   // services may take their hooks back as they go, so before the hooks' list
}

void Engine::setSettings(const ProjectSettings& s) {
  settings_ = s;
  time_.setFixedDeltaTime(s.fixedTimestep);
}

DateTime Engine::utcNow() const { return config_.clock ? config_.clock() : DateTime::systemUtcNow(); }

int Engine::addHook(Phase phase, std::function<void()> fn) {
  hooks_.push_back({nextHookId_, phase, std::move(fn)});
  return nextHookId_++;
}

void Engine::removeHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

// Hooks of one phase run in the order they were added.
void Engine::runHooks(Phase phase) {
  for (std::size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) hooks_[i].fn();
}

void Engine::frame() { frame(config_.frameTime); }

void Engine::frame(float dt) {
  // The step count can differ from frame to frame; with 0 steps, fixedUpdate and the Physics hooks
  // are skipped while the rest still runs.
  const int steps = time_.beginFrame(dt);
  runHooks(Phase::Input);
  assets_->update(time_.frameCount());
  for (int i = 0; i < steps; ++i) {
    time_.beginFixedStep();
    scene_->fixedUpdate();
    routines_.resumeFixedStep();
    runHooks(Phase::Physics);
    time_.endFixedStep();
  }
  scene_->update();
  routines_.resumeFrame();
  runHooks(Phase::Animation);
  scene_->lateUpdate();
  runHooks(Phase::Network);
  runHooks(Phase::Render);
  scene_->endOfFrame();
  runHooks(Phase::EndOfFrame);
}

void Engine::runFrames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

// pred is first asked after one frame has run, so a maxFrames of 0 returns false without asking
// it.
bool Engine::runUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    frame();
    if (pred()) return true;
  }
  return false;
}

void Engine::pause(bool paused) { scene_->sendApplicationPause(paused); }

// Stops nothing by itself: frame() still works afterwards, and whoever runs the loop has to look
// at quitRequested().
void Engine::quit() {
  quitRequested_ = true;
  scene_->sendApplicationQuit();
}

}  // namespace tf
