// trailfang: the game. Until the game's own scene exists it runs the headless engine demo.
#include "app/demo/DemoScene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr, "usage: trailfang [--headless] [--frames N] [--assets DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 180;
  std::string assets = TF_ASSET_DIR;
  if (const char* env = std::getenv("TRAILFANG_ASSETS")) assets = env;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") continue;
    if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
      if (frames <= 0) return usage();
    } else if (a == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else {
      return usage();
    }
  }
  return tf::demo::DemoScene::run(assets, frames, stdout);
}
