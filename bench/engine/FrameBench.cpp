// One frame of a scene of 10,000 objects, each with a component that updates every frame.
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : tf::Component {
  float speed = 90;
  void update() override { transform().rotate(speed * time().deltaTime()); }
};

void FrameOf10000Objects(benchmark::State& state) {
  tf::EngineConfig config;
  config.seed = 1;
  tf::Engine engine(config);
  tf::GameObject& root = engine.scene().createGameObject("root");
  for (int i = 0; i < 10000; ++i) engine.scene().createGameObject("o", &root).addComponent<Spinner>();
  engine.frame();
  for (auto _ : state) engine.frame();
  state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
}
BENCHMARK(FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
