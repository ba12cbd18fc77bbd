// trailfang: the game. Until the game's own scene exists it shows the engine demo: in a window
// when there is a display, otherwise headless; or offscreen into a PNG with --screenshot.
#include "app/LaunchOptions.h"
#include "app/demo/DemoScene.h"
#include "app/hunt/HuntMain.h"
#include "engine/core/Engine.h"
#include "engine/platform/OffscreenRun.h"
#include "engine/platform/PlatformLoop.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kHeadlessFrames = 180;
constexpr int kScreenshotFrames = 60;

}  // namespace

int main(int argc, char** argv) {
  using tf::app::LaunchOptions;
  const char* env = std::getenv("TRAILFANG_ASSETS");
  // A hunt from the command line (a developer tool, and the headless runner of the checks).
  if (tf::app::HuntMain::wanted(argc, argv)) return tf::app::HuntMain::run(argc, argv, env ? env : TF_ASSET_DIR);
  const auto options = LaunchOptions::parse(argc, argv, env ? env : TF_ASSET_DIR);
  if (!options) {
    std::fputs(LaunchOptions::kUsage, stderr);
    return 2;
  }
  const LaunchOptions& o = *options;
  using tf::demo::DemoScene;

  if (o.mode == LaunchOptions::Mode::Screenshot) {
    tf::Engine engine(DemoScene::config(o.assets));
    if (!DemoScene::build(engine, nullptr)) return 1;
    return tf::OffscreenRun::screenshot(engine, o.size, o.frames.value_or(kScreenshotFrames), o.screenshot) ? 0 : 1;
  }
  if (o.mode == LaunchOptions::Mode::Window && tf::SdlWindow::displayAvailable()) {
    tf::Engine engine(DemoScene::config(o.assets));
    if (!DemoScene::build(engine, nullptr)) return 1;
    tf::PlatformSettings settings;
    settings.window = {"Trailfang", static_cast<int>(o.size.x), static_cast<int>(o.size.y), o.vsync};
    settings.frames = o.frames.value_or(0);
    if (auto loop = tf::PlatformLoop::open(engine, settings)) {
      loop->run();
      return 0;
    }
    std::fputs("trailfang: no window could be opened; running the headless demo\n", stdout);
  } else if (o.mode == LaunchOptions::Mode::Window) {
    std::fputs("trailfang: no display; running the headless demo\n", stdout);
  }
  return DemoScene::run(o.assets, o.frames.value_or(kHeadlessFrames), stdout);
}
