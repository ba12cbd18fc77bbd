// The home hub on the headless engine over the game's assets: the boot from nothing to the
// first hub frame, and one hub frame while one menu slides out and another slides in.
#include "app/hunt/HuntLaunch.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/UiManager.h"
#include "game/scene/GameScene.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace tf;

// A named player's profile (no first-run login in the way), in a folder of the bench's own.
struct BenchProfile {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tf-bench-hub-" + std::to_string(::getpid()));
  BenchProfile() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine engine;
    engine.slot<ProfileFile::Settings>().folder = folder;
    PlayerData data = ProfileDefaults::newProfile(engine.utcNow());
    data.playername = "Bench";
    data.customerId = "GUEST_HUNTERbench";
    ProfileFile::save(engine, data);
  }
  ~BenchProfile() { std::filesystem::remove_all(folder); }
};

HomeScreenUi* hubOf(const GameScene& scene) { return dynamic_cast<HomeScreenUi*>(scene.ui->curtain().home.get()); }

// From the engine's creation to the first frame the hub has run with its player, catalogues and
// icons loaded.
void BootToTheFirstHubFrame(benchmark::State& state) {
  BenchProfile profile;
  GameSceneOptions o{TF_ASSET_DIR, profile.folder, 1, false, 0};
  long frames = 0;
  for (auto _ : state) {
    auto engine = std::make_unique<Engine>(GameScene::config(o));
    auto scene = GameScene::build(*engine, o);
    if (!scene) {
      state.SkipWithError("the game's scene could not be built");
      return;
    }
    const bool up = engine->runUntil(
        [&] {
          HomeScreenUi* home = hubOf(*scene);
          return home && scene->ui->getPlayer() && !home->armorInfo.empty();
        },
        600);
    if (!up) {
      state.SkipWithError("the hub did not come up");
      return;
    }
    frames = engine->time().frameCount();
    state.PauseTiming();  // tearing the game down is not the boot
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BootToTheFirstHubFrame)->Unit(benchmark::kMillisecond);

// Two menus slide at once (the equipment menu out, crafting in, then back the other way) and
// the overlay dims; only the frames while both slide are timed.
void HubFrameWhileTwoMenusSlide(benchmark::State& state) {
  BenchProfile profile;
  GameSceneOptions o{TF_ASSET_DIR, profile.folder, 1, false, 0};
  Engine engine(GameScene::config(o));
  auto scene = GameScene::build(engine, o);
  if (!scene || !app::HuntLaunch::boot(engine, *scene)) {
    state.SkipWithError("the hub did not come up");
    return;
  }
  HubMenus& menus = hubOf(*scene)->menus();
  menus.MenuAppear(HubMenus::kEquipment);
  engine.runUntil([&] { return menus.intrasit == 0; }, 600);
  int next = 4, switches = 0;
  for (auto _ : state) {
    if (menus.intrasit > -2) {
      state.PauseTiming();
      engine.runUntil([&] { return menus.intrasit == 0; }, 600);
      menus.MenuAppear(next);
      next = next == 4 ? HubMenus::kEquipment : 4;
      ++switches;
      state.ResumeTiming();
    }
    engine.frame();
  }
  // Without the two panels in the hub the slides end at once and the timing means little.
  state.counters["panels"] = (menus.equip ? 1 : 0) + (menus.craft ? 1 : 0);
  state.counters["switches"] = switches;
}
BENCHMARK(HubFrameWhileTwoMenusSlide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
