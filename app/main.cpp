// trailfang: the game. With no option it boots into the home hub, in a window when there is a
// display; --headless --autoplay lets the whole-game bot play; --screenshot draws the hub into
// a PNG; --hunt is the developer's hunt tool.
#include "app/hunt/HuntMain.h"
#include "app/launch/GameMain.h"
#include "app/launch/HelpText.h"
#include "app/launch/HubScreenshot.h"
#include "app/launch/LaunchOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  using tf::app::LaunchOptions;
  const char* env = std::getenv("TRAILFANG_ASSETS");
  const std::filesystem::path assets = env ? env : TF_ASSET_DIR;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(tf::app::kHelpText, stdout);
      return 0;
    }
  if (tf::app::HuntMain::wanted(argc, argv)) return tf::app::HuntMain::run(argc, argv, assets);
  std::string error;
  const auto options = LaunchOptions::parse(argc, argv, assets, error);
  if (!options) {
    std::fprintf(stderr, "trailfang: %s\n%s", error.c_str(), LaunchOptions::kUsage);
    return 2;
  }
  switch (options->mode) {
    case LaunchOptions::Mode::Screenshot: return tf::app::HubScreenshot::run(*options);
    case LaunchOptions::Mode::Headless:
      return options->autoplay ? tf::app::GameMain::autoplay(*options, stdout)
                               : tf::app::GameMain::headless(*options, stdout);
    case LaunchOptions::Mode::Window: break;
  }
  return tf::app::GameMain::window(*options);
}
