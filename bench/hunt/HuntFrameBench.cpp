// One frame of a hunt on the headless engine, simulation only: the forest's first hunt with ten
// small monsters out and thirty arrows in flight, and how that grows with 50 and 200 monsters
// or with 100 and 300 arrows; the forest's hunt of two Thornhides fighting
// the hunter with four hunters' worth of arrows in flight, and the volcano's Pyrarch with its
// three cinder newts in the storm of its sixth attack (three lasers, a volley and ground strikes
// live) with four hunters' worth of arrows.
#include "app/hunt/HuntLaunch.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/AOeDamageScript.h"
#include "game/monsters/ComplexDisperseBullet.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/LegendaryMonsterAttacker.h"
#include "game/monsters/LongLazerMovement.h"
#include "game/player/ArrowMovement.h"
#include "game/player/BowAim.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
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

// Volleys of thirty arrows high over the hunter's head, so that they stay in the air about two seconds
// and land where no monster stands. An arrow that has landed and faded is made anew, as the
// hunter's pool would hand it back.
void loose(Engine& engine, const Prefab& prefab, std::vector<Ref<ArrowMovement>>& arrows, Vec3 from, int count) {
  arrows.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (!arrows[i] || !arrows[i]->gameObject().activeInHierarchy())
      arrows[i] = prefab.instantiate(engine.scene()).getComponent<ArrowMovement>();
    const float lean = -0.3f + 0.02f * static_cast<float>(i % 30);
    const Vec2 up = Vec2{lean, 1}.normalized();
    arrows[i]->launch(from + Vec3{0, 1.2f, 0}, BowAim::rotationForUp(up), {0.1f, 0.1f, 1}, -30, false, 0, {}, {}, {},
                      1);
  }
}

// Volleys loosed over `from` every 90 frames, each before the last comes down; `flying` is how
// many were up halfway between two volleys.
struct ArrowRain {
  Engine& engine;
  std::shared_ptr<const Prefab> prefab;
  Vec3 from;
  int volleys;
  std::vector<Ref<ArrowMovement>> arrows;
  int frames = 0, flying = 0;

  ArrowRain(Engine& e, Vec3 over, int v)
      : engine(e), prefab(e.assets().load<Prefab>("Player/00/00Arrow")), from(over), volleys(v) {
    loose(engine, *prefab, arrows, from, 30 * volleys);
    engine.runFrames(1);
  }
  // One frame of the hunt.
  void frame() {
    engine.frame();
    if (++frames % 90 == 45) {
      flying = 0;
      for (const Ref<ArrowMovement>& a : arrows) flying += a && a->inattck;
    }
    if (frames % 90 == 0) loose(engine, *prefab, arrows, from, 30 * volleys);
  }
};

// The game booted with a fresh profile and the hunt begun; empty (the run skipped) when it did not.
std::optional<GameScene> startHunt(Engine& engine, const GameSceneOptions& o, app::HuntChoice hunt,
                                   benchmark::State& state) {
  std::filesystem::remove_all(o.profileDir);
  auto scene = GameScene::build(engine, o);
  std::string error;
  if (!scene || !app::HuntLaunch::boot(engine, *scene) || !app::HuntLaunch::start(engine, *scene, hunt, error) ||
      !engine.runUntil([&] { return EnemyController::shared(engine).gameInProgess; }, 3600)) {
    state.SkipWithError(("the hunt did not start " + error).c_str());
    return std::nullopt;
  }
  return scene;
}

// Small monsters (the first argument) kept out for as long as it runs, and arrows (the second)
// loosed in volleys over the hunter.
void HuntFrameSmallMonstersArrows(benchmark::State& state) {
  const int wanted = static_cast<int>(state.range(0)), arrowCount = static_cast<int>(state.range(1));
  const auto profile = std::filesystem::temp_directory_path() / ("tf-bench-hunt-" + std::to_string(::getpid()));
  GameSceneOptions o{TF_ASSET_DIR, profile, 1, false, 0};
  Engine engine(GameScene::config(o));
  auto scene = startHunt(engine, o, {1, 1}, state);
  if (!scene) return;
  EnemyController& ec = *scene->enemies;
  ec.stopAllRoutines();  // the spawners: exactly these monsters for as long as it runs
  for (int k = 0; monstersOut(*scene) < wanted && k < 4 * wanted; ++k) {
    ec.spawnEnemy(0, 30.0f + 3.0f * static_cast<float>(k % 40), false);
    engine.runFrames(1);
  }
  auto prefab = engine.assets().load<Prefab>("Player/00/00Arrow");
  std::vector<Ref<ArrowMovement>> arrows;
  const Vec3 hunter = scene->ui->getPlayer()->transform().position();
  loose(engine, *prefab, arrows, hunter, arrowCount);
  engine.runFrames(1);
  int frames = 0, flying = 0;
  for (auto _ : state) {
    engine.frame();
    if (++frames % 90 == 45) {  // halfway between two volleys: how many are up
      flying = 0;
      for (const Ref<ArrowMovement>& a : arrows) flying += a && a->inattck;
    }
    if (frames % 90 == 0) loose(engine, *prefab, arrows, hunter, arrowCount);  // before the first of them comes down
  }
  state.counters["monsters"] = monstersOut(*scene);
  state.counters["arrowsInFlight"] = flying;
  std::filesystem::remove_all(profile);
}
BENCHMARK(HuntFrameSmallMonstersArrows)
    ->ArgNames({"monsters", "arrows"})
    ->Args({10, 30})
    ->Args({50, 30})
    ->Args({200, 30})
    ->Args({10, 100})
    ->Args({10, 300})
    ->Unit(benchmark::kMicrosecond);

// Two Thornhides at the hunter, who never falls (its hit points are topped up), so that their
// attacks and hazards keep coming while 120 arrows fly.
void HuntFrameTwoBigMonstersFourHuntersArrows(benchmark::State& state) {
  const auto profile = std::filesystem::temp_directory_path() / ("tf-bench-big-" + std::to_string(::getpid()));
  GameSceneOptions o{TF_ASSET_DIR, profile, 1, false, 0};
  Engine engine(GameScene::config(o));
  auto scene = startHunt(engine, o, {1, 15}, state);
  if (!scene) return;
  PlayerState& hunter = *scene->ui->getPlayer();
  auto standUp = [&] { hunter.vitals().HP = hunter.vitals().RecoverableHP = 100; };
  const Vec3 at = hunter.transform().position();
  auto near = [&] {  // both monsters within reach of their attacks
    int n = 0;
    for (EnemyState* m : engine.scene().findObjectsOfType<EnemyState>())
      n += std::fabs(m->transform().position().x - at.x) < 16;
    return n >= 2;
  };
  if (!engine.runUntil(
          [&] {
            standUp();
            return near();
          },
          60 * 90)) {
    state.SkipWithError("the Thornhides did not come near");
    return;
  }
  ArrowRain rain(engine, at + Vec3{0, 3, 0}, 4);  // clear of the monsters' backs: they come down on them
  int hazards = 0;
  for (auto _ : state) {
    standUp();
    rain.frame();
    if (rain.frames % 30 == 0)
      hazards = std::max(hazards, static_cast<int>(engine.scene().findObjectsOfType<DamagePlayerObject>().size()));
  }
  state.counters["monsters"] = monstersOut(*scene);
  state.counters["arrowsInFlight"] = rain.flying;
  state.counters["mostHazardsLive"] = hazards;
  std::filesystem::remove_all(profile);
}
BENCHMARK(HuntFrameTwoBigMonstersFourHuntersArrows)->Unit(benchmark::kMicrosecond);

// The Pyrarch raging at the hunter, who never falls: whenever its storm is over it is asked for
// another, so that its lasers, volley and ground strikes stay live while 120 arrows fly.
void HuntFrameLegendaryStormFourHuntersArrows(benchmark::State& state) {
  const auto profile = std::filesystem::temp_directory_path() / ("tf-bench-legend-" + std::to_string(::getpid()));
  GameSceneOptions o{TF_ASSET_DIR, profile, 1, false, 0};
  Engine engine(GameScene::config(o));
  auto scene = startHunt(engine, o, {6, 21}, state);
  if (!scene) return;
  PlayerState& hunter = *scene->ui->getPlayer();
  auto standUp = [&] { hunter.vitals().HP = hunter.vitals().RecoverableHP = 100; };
  const Vec3 at = hunter.transform().position();
  LegendaryMonsterAttacker* pyrarch = nullptr;
  if (!engine.runUntil(
          [&] {
            standUp();
            const auto found = engine.scene().findObjectsOfType<LegendaryMonsterAttacker>();
            pyrarch = found.empty() ? nullptr : found.front();
            return pyrarch && std::fabs(pyrarch->transform().position().x - at.x) < 14;
          },
          60 * 120)) {
    state.SkipWithError("the Pyrarch did not come near");
    return;
  }
  pyrarch->inRage = true;
  auto storm = [&] {  // the sixth attack again once the last storm has gone
    if (engine.scene().findObjectsOfType<LongLazerMovement>().empty()) pyrarch->startMovement(7);
  };
  // Loosed from well behind the hunter, away from the Pyrarch: its body would catch them all at once.
  const float away = pyrarch->transform().position().x > at.x ? -20.0f : 20.0f;
  ArrowRain rain(engine, at + Vec3{away, 3, 0}, 4);
  int lasers = 0, volleys = 0, strikes = 0;
  for (auto _ : state) {
    standUp();
    storm();
    rain.frame();
    if (rain.frames % 30 == 0) {
      lasers = std::max(lasers, static_cast<int>(engine.scene().findObjectsOfType<LongLazerMovement>().size()));
      volleys = std::max(volleys, static_cast<int>(engine.scene().findObjectsOfType<ComplexDisperseBullet>().size()));
      strikes = std::max(strikes, static_cast<int>(engine.scene().findObjectsOfType<AOeDamageScript>().size()));
    }
  }
  state.counters["monsters"] = monstersOut(*scene);
  state.counters["arrowsInFlight"] = rain.flying;
  state.counters["mostLasersLive"] = lasers;
  state.counters["mostVolleysLive"] = volleys;
  state.counters["mostAreaHazardsLive"] = strikes;
  std::filesystem::remove_all(profile);
}
BENCHMARK(HuntFrameLegendaryStormFourHuntersArrows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
