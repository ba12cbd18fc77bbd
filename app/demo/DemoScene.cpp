/*
 * Builds the demo stage from a prefab and can run it for a set number of frames. The steps depend
 * on each other: config() describes the engine, build() registers modules and component types
 * before it loads the prefab, and run() does both, then steps the engine and prints totals.
 */
#include "app/demo/DemoScene.h"

#include "app/demo/DemoBeacon.h"
#include "app/demo/DemoGauge.h"
#include "app/demo/DemoMover.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiModule.h"

#include <fmt/core.h>

namespace tf::demo {

EngineConfig DemoScene::config(const std::filesystem::path& assetRoot) {
  EngineConfig config;
  config.name = "demo";
  config.assetRoot = assetRoot;
  config.seed = 1;
  return config;
}

bool DemoScene::build(Engine& engine, std::FILE* out) {
  registerUiModule(engine);
  registerAudioModule(engine);
  engine.components().add<DemoMover>("DemoMover");
  engine.components().add<DemoBeacon>("DemoBeacon");
  engine.components().add<DemoGauge>("DemoGauge");
  try {
    GameObject& root = engine.assets().load<Prefab>("Demo/Stage")->instantiate(engine.scene());
    // The callback keeps the bare FILE pointer, so the stream must stay open for as long as the
    // beacons report.
    if (out)
      for (DemoBeacon* b : root.getComponentsInChildren<DemoBeacon>(true))
        b->report = [out](const std::string& line) { fmt::print(out, "{}\n", line); };
  } catch (const AssetError& e) {
    // Only asset errors become a false result; any other exception passes through to the caller.
    fmt::print(stderr, "demo: {}\n", e.what());
    return false;
  }
  return true;
}

int DemoScene::run(const std::filesystem::path& assetRoot, int frames, std::FILE* out) {
  Engine engine(config(assetRoot));
  if (!build(engine, out)) return 1;
  fmt::print(out, "Headless demo: {} frames of {:.4f} s\n", frames, engine.config().frameTime);
  engine.runFrames(frames);
  fmt::print(out, "Done after {:.2f} s of game time, {} fixed steps, {} objects.\n", engine.time().time(),
             engine.time().fixedStepCount(), engine.scene().objectCount());
  return 0;
}

}  // namespace tf::demo
