/*
 * Walks the arguments once from left to right, so a repeated option takes its last value, and one
 * unknown word or bad number gives up the whole result. Headless is only noted in the loop and
 * settled against the screenshot mode afterwards, so their order does not matter.
 */
#include "app/LaunchOptions.h"

#include <cstdio>
#include <cstdlib>

namespace tf::app {
namespace {

std::optional<int> positive(const char* s) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  // Empty text converts to 0 and is refused here; the upper bound keeps the cast within int.
  if (*end != '\0' || v <= 0 || v > 1'000'000'000) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(int argc, char** argv, std::filesystem::path defaultAssets) {
  LaunchOptions o;
  o.assets = std::move(defaultAssets);
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--headless") {
      headless = true;
    } else if (a == "--no-vsync") {
      o.vsync = false;
    } else if (a == "--frames" && hasValue) {
      o.frames = positive(argv[++i]);
      if (!o.frames) return std::nullopt;
    } else if (a == "--assets" && hasValue) {
      o.assets = argv[++i];
    } else if (a == "--screenshot" && hasValue) {
      o.mode = Mode::Screenshot;
      o.screenshot = argv[++i];
    } else if (a == "--size" && hasValue) {
      int w = 0, h = 0;
      char tail = 0;
      // The %c catches trailing text: "800x600" fills two fields, "800x600p" three and is refused.
      if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 16384 || h > 16384)
        return std::nullopt;
      o.size = {static_cast<float>(w), static_cast<float>(h)};
    } else {
      return std::nullopt;
    }
  }
  if (headless && o.mode == Mode::Screenshot) return std::nullopt;  // two ways to run at once
  if (headless) o.mode = Mode::Headless;
  return o;
}

}  // namespace tf::app
