#pragma once
// What the trailfang command line asks for.
#include "engine/math/Vec2.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tf::app {

struct LaunchOptions {
  enum class Mode { Window, Headless, Screenshot };

  Mode mode = Mode::Window;
  std::optional<int> frames;  // how many to run; the default depends on the mode
  std::filesystem::path assets;
  std::filesystem::path screenshot;
  Vec2 size{1280, 720};
  bool vsync = true;

  static constexpr const char* kUsage =
      "usage: trailfang [--headless] [--frames N] [--assets DIR] [--screenshot FILE.png] [--size WxH] [--no-vsync]\n";
  // Nothing on arguments it does not understand.
  static std::optional<LaunchOptions> parse(int argc, char** argv, std::filesystem::path defaultAssets);
};

}  // namespace tf::app
