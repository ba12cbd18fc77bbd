// One frame of a small-monster hunt on the headless engine, simulation only: the forest's
// first hunt with ten small monsters out and thirty arrows in flight.
#include "app/hunt/HuntLaunch.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/player/ArrowMovement.h"
#include "game/player/BowAim.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tf;

int monstersOut(GameScene& h) {
  int n = 0;
  GameObject& root = h.enemies->gameObject();
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (auto* m = root.child(i)->getComponent<EnemyState>(); m && !m->die) ++n;
  return n;
}

// Thirty arrows high over the hunter's head, so that they stay in the air about two seconds
// and land where no monster stands. An arrow that has landed and faded is made anew, as the
// hunter's pool would hand it back.
void loose(Engine& engine, const Prefab& prefab, std::vector<Ref<ArrowMovement>>& arrows, Vec3 from) {
  arrows.resize(30);
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (!arrows[i] || !arrows[i]->gameObject().activeInHierarchy())
      arrows[i] = prefab.instantiate(engine.scene()).getComponent<ArrowMovement>();
    const float lean = -0.3f + 0.02f * static_cast<float>(i);
    const Vec2 up = Vec2{lean, 1}.normalized();
    arrows[i]->launch(from + Vec3{0, 1.2f, 0}, BowAim::rotationForUp(up), {0.1f, 0.1f, 1}, -30, false, 0, {}, {}, {},
                      1);
  }
}

void HuntFrameTenMonstersThirtyArrows(benchmark::State& state) {
  const auto profile = std::filesystem::temp_directory_path() / ("tf-bench-hunt-" + std::to_string(::getpid()));
  std::filesystem::remove_all(profile);
  GameSceneOptions o{TF_ASSET_DIR, profile, 1, false, 0};
  Engine engine(GameScene::config(o));
  auto scene = GameScene::build(engine, o);
  std::string error;
  if (!scene || !app::HuntLaunch::boot(engine, *scene) || !app::HuntLaunch::start(engine, *scene, {1, 1}, error) ||
      !engine.runUntil([&] { return EnemyController::shared(engine).gameInProgess; }, 3600)) {
    state.SkipWithError(("the hunt did not start " + error).c_str());
    return;
  }
  EnemyController& ec = *scene->enemies;
  ec.stopAllRoutines();  // the spawners: exactly ten monsters for as long as it runs
  for (int k = 0; monstersOut(*scene) < 10 && k < 40; ++k) {
    ec.spawnEnemy(0, 30.0f + 3.0f * static_cast<float>(k), false);
    engine.runFrames(1);
  }
  auto prefab = engine.assets().load<Prefab>("Player/00/00Arrow");
  std::vector<Ref<ArrowMovement>> arrows;
  const Vec3 hunter = scene->ui->getPlayer()->transform().position();
  loose(engine, *prefab, arrows, hunter);
  engine.runFrames(1);
  int frames = 0, flying = 0;
  for (auto _ : state) {
    engine.frame();
    if (++frames % 90 == 45) {  // halfway between two volleys: how many are up
      flying = 0;
      for (const Ref<ArrowMovement>& a : arrows) flying += a && a->inattck;
    }
    if (frames % 90 == 0) loose(engine, *prefab, arrows, hunter);  // before the first of them comes down
  }
  state.counters["monsters"] = monstersOut(*scene);
  state.counters["arrowsInFlight"] = flying;
  std::filesystem::remove_all(profile);
}
BENCHMARK(HuntFrameTenMonstersThirtyArrows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
