// One Animation phase of 100 animators: each walks a looping clip with three keyed bones and
// two cues per loop, and switches between walking and running on a bool now and then.
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// Bone paths start below the animated object, so they name its children and not the object itself.
// The two transitions test the same bool for opposite values, so flipping "Run" is enough to send
// an animator either way; the one back to Walk also carries an exitTime.
constexpr const char* kController = R"({
  "parameters": [{"name": "Run", "type": "bool"}, {"name": "RunningSpeed", "type": "float"}],
  "clips": [
    {"name": "Walk", "length": 0.5, "loop": true,
     "events": [{"time": 0.1, "cue": "moveRoutine", "arg": 2.5}, {"time": 0.4, "cue": "Stop"}],
     "bones": [
       {"path": "Body", "position": [[0, 0, 0], [0.25, 0, 0.1], [0.5, 0, 0]]},
       {"path": "Body/LegF", "rotation": [[0, -20], [0.25, 20], [0.5, -20]]},
       {"path": "Body/LegB", "rotation": [[0, 20], [0.25, -20], [0.5, 20]], "scale": [[0, 1, 1], [0.5, 1, 1.1]]}]},
    {"name": "Run", "length": 0.3, "loop": true,
     "events": [{"time": 0.15, "cue": "finishMovement", "arg": 0}],
     "bones": [{"path": "Body/LegF", "rotation": [[0, -40], [0.15, 40], [0.3, -40]]}]}
  ],
  "states": [{"name": "Walk", "clip": "Walk"}, {"name": "Run", "clip": "Run", "speed": 1.5}],
  "transitions": [
    {"from": "Walk", "to": "Run", "conditions": [{"param": "Run", "equals": true}]},
    {"from": "Run", "to": "Walk", "exitTime": 1, "conditions": [{"param": "Run", "equals": false}]}
  ]
})";

// Receives the cues named in kController. The names given to r.cue must match the clips' "cue"
// strings, and the parameters match their "arg" values: moveRoutine takes the 2.5, Stop takes
// none. Each handler counts, so the benchmark can report how many arrived.
struct Walker : tf::Component {
  float speed = 0;
  int cues = 0;
  void moveRoutine(float s) {
    speed = s;
    ++cues;
  }
  void Stop() {
    speed = 0;
    ++cues;
  }
  void finishMovement(int) { ++cues; }
  void reflect(tf::Reflector& r) override {
    r.field("speed", speed);
    r.cue("moveRoutine", &Walker::moveRoutine);
    r.cue("Stop", &Walker::Stop);
    r.cue("finishMovement", &Walker::finishMovement);
  }
};

// Builds its own engine on each call, because the benchmark library may call it several times with
// different iteration counts. Setup stays outside the timed loop.
void AnimatorUpdateOf100Animators(benchmark::State& state) {
  tf::EngineConfig config;
  config.seed = 1;
  tf::Engine engine(config);
  tf::registerAnimationModule(engine);
  // Parsed once and shared by all 100 animators, so they read the same clip data.
  auto controller =
      std::make_shared<const tf::AnimatorController>(tf::AnimatorControllerLoader::parse(kController, "bench"));
  std::vector<tf::Animator*> animators;
  std::vector<Walker*> walkers;
  for (int i = 0; i < 100; ++i) {
    tf::GameObject& go = engine.scene().createGameObject("Monster");
    // These names and their nesting must match "Body", "Body/LegF" and "Body/LegB" in kController.
    tf::GameObject& body = engine.scene().createGameObject("Body", &go);
    engine.scene().createGameObject("LegF", &body);
    engine.scene().createGameObject("LegB", &body);
    walkers.push_back(&go.addComponent<Walker>());
    animators.push_back(&go.addComponent<tf::Animator>());
    animators.back()->setController(controller);
  }
  tf::AnimationSystem& system = engine.slot<tf::AnimationSystem>();
  // A fixed step, not measured time, so the animation advances equally per pass however fast the
  // machine is.
  const float dt = 1.0f / 60.0f;
  long updates = 0;
  // A bool flips when updates + i is a multiple of 120, and 120 steps of 1/60 s make two seconds.
  // Animator 0 flips at update 0 and 120, animator 99 at 21 and 141, so at most one flips in a
  // pass and the switching cost is spread out.
  for (auto _ : state) {
    // Every animator changes its mind about running once every two seconds, at its own time.
    for (std::size_t i = 0; i < animators.size(); ++i)
      if ((updates + static_cast<long>(i)) % 120 == 0) animators[i]->setBool("Run", !animators[i]->getBool("Run"));
    system.run(dt);
    ++updates;
  }
  // Summed after the loop, so the adding up is not timed. A cues/update of zero would show that
  // the clips' events never reached the walkers.
  long cues = 0;
  for (const Walker* w : walkers) cues += w->cues;
  state.counters["animators"] = static_cast<double>(system.animatorCount());
  state.counters["cues/update"] = static_cast<double>(cues) / static_cast<double>(updates);
}
BENCHMARK(AnimatorUpdateOf100Animators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
