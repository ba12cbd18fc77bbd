#pragma once
// The engine demo: a small stage built from prefabs, with components that move, blink on
// routines and drive an interface gauge. It runs headless (printing what happened), in a
// window or offscreen.
#include "engine/core/EngineConfig.h"

#include <cstdio>
#include <filesystem>

namespace tf {
class Engine;
}

namespace tf::demo {

class DemoScene {
 public:
  static EngineConfig config(const std::filesystem::path& assetRoot);
  // Registers what the stage needs and builds it; the beacons report to `out` when it is set.
  // False, with the reason on stderr, when an asset is broken.
  static bool build(Engine& engine, std::FILE* out);
  // Runs the stage headless for `frames` frames; returns the process exit code.
  static int run(const std::filesystem::path& assetRoot, int frames, std::FILE* out);
};

}  // namespace tf::demo
