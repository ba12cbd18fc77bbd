#pragma once
// The headless engine demo: a scene built from a prefab whose components move and use
// routines, run for a while of game time, printing what happened.
#include <cstdio>
#include <filesystem>

namespace tf::demo {

class DemoScene {
 public:
  // Returns the process exit code.
  static int run(const std::filesystem::path& assetRoot, int frames, std::FILE* out);
};

}  // namespace tf::demo
