// One physics step of a crowded scene: 200 bodies walking back and forth over a ground, through
// 50 trigger zones that count what enters and leaves. The bodies are steered every step, as the
// characters are, so none of them falls asleep. The 50-body run is about a full hunt's worth.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Both handlers add to one tally through events without a null check, so the pointer has to be set
// before the first step. A body passing right through a zone counts twice, once entering and once
// leaving.
struct Counter : tf::Component {
  long long* events = nullptr;
  void onTriggerEnter2D(tf::Collider2D&) override { ++*events; }
  void onTriggerExit2D(tf::Collider2D&) override { ++*events; }
};

void PhysicsStepWith50Triggers(benchmark::State& state) {
  const int bodyCount = static_cast<int>(state.range(0));
  tf::EngineConfig config;
  // A fixed seed gives the same layout on every run. Zones draw from the generator before the
  // bodies, so they stand alike for 50 and 200 bodies; a draw added in between would shift what
  // follows.
  config.seed = 1;
  tf::Engine engine(config);
  tf::Scene& scene = engine.scene();
  tf::Random& rnd = engine.random();
  long long events = 0;

  scene.createGameObject("ground").addComponent<tf::BoxCollider2D>().setSize({400, 1});
  for (int i = 0; i < 50; ++i) {
    tf::GameObject& zone = scene.createGameObject("zone");
    zone.transform().setPosition({rnd.range(-150.0f, 150.0f), rnd.range(1.0f, 4.0f), 0});
    auto& box = zone.addComponent<tf::BoxCollider2D>();
    box.setSize({rnd.range(1.0f, 4.0f), rnd.range(1.0f, 3.0f)});
    box.setTrigger(true);
    zone.addComponent<Counter>().events = &events;
  }
  std::vector<tf::Rigidbody2D*> bodies;
  for (int i = 0; i < bodyCount; ++i) {
    tf::GameObject& go = scene.createGameObject("body");
    go.transform().setPosition({rnd.range(-150.0f, 150.0f), rnd.range(1.0f, 8.0f), 0});
    auto& rb = go.addComponent<tf::Rigidbody2D>();
    // Circles may roll; boxes and capsules are held upright.
    rb.setFreezeRotation(i % 3 != 0);
    switch (i % 3) {
      case 0: go.addComponent<tf::CircleCollider2D>().setRadius(0.4f); break;
      case 1: go.addComponent<tf::BoxCollider2D>().setSize({0.8f, 0.8f}); break;
      default: go.addComponent<tf::CapsuleCollider2D>().setSize({0.6f, 1.6f}); break;
    }
    bodies.push_back(&rb);
  }
  tf::PhysicsWorld& world = tf::PhysicsWorld::of(engine);
  const float dt = engine.time().fixedDeltaTime();
  int step = 0;
  auto steer = [&] {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      tf::Vec2 v = bodies[i]->velocity();
      // Only x is steered, leaving the fall to the physics. The index shifts the phase by one
      // radian per body, so neighbours walk at different speeds: at step 0 body 0 gets 0 and body
      // 1 about 3.37.
      v.x = 4 * std::sin(0.02f * static_cast<float>(step) + static_cast<float>(i));
      bodies[i]->setVelocity(v);
    }
    ++step;
  };
  for (int i = 0; i < 100; ++i) {  // let them land and start walking
    steer();
    world.step(dt);
  }
  // Drops what the landing steps counted, since the sum is divided below by the timed iterations
  // alone.
  events = 0;
  for (auto _ : state) {
    // Steering is left out of the measured time, which covers world.step alone.
    state.PauseTiming();
    steer();
    state.ResumeTiming();
    world.step(dt);
  }
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  state.counters["events/step"] =
      benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(PhysicsStepWith50Triggers)->ArgName("bodies")->Arg(200)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
