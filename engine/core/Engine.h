#pragma once
// One running game: its scene, time, random source, routines, assets, component classes and
// class-wide slots. Several engines can live in one process (a host and its clients in a
// test); nothing here is shared between them.
#include "engine/core/EngineConfig.h"
#include "engine/core/ProjectSettings.h"
#include "engine/math/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tf {

class Assets;
class Scene;

class Engine {
 public:
  // Points in the frame where modules hook in, in frame order. Physics runs once per fixed
  // step, after fixedUpdate and the fixed-step routines.
  enum class Phase { Input, Physics, Animation, Network, Render, EndOfFrame };

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  Assets& assets() { return *assets_; }
  ComponentRegistry& components() { return components_; }
  const ProjectSettings& settings() const { return settings_; }
  void setSettings(const ProjectSettings& s);

  DateTime utcNow() const;
  void setClock(std::function<DateTime()> clock) { config_.clock = std::move(clock); }

  // A class-wide slot of this running game (a class's shared flags), made on first use.
  template <class T> T& slot() {
    auto& p = slots_[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T*>(p.get());
  }

  int addHook(Phase phase, std::function<void()> fn);
  void removeHook(int id);

  void frame();  // one frame of config().frameTime
  void frame(float dt);
  void runFrames(int n);
  // Runs frames until pred holds (checked after each frame); false if maxFrames ran out.
  bool runUntil(const std::function<bool()>& pred, int maxFrames);

  void pause(bool paused);  // the platform's pause notification
  void quit();
  bool quitRequested() const { return quitRequested_; }

 private:
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  void runHooks(Phase phase);

  EngineConfig config_;
  ProjectSettings settings_;
  ComponentRegistry components_;
  Time time_;
  Random random_;
  RoutineScheduler routines_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Assets> assets_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  bool quitRequested_ = false;
};

}  // namespace tf
