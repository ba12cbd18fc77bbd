#pragma once
// The game itself: the game's scene from the profile of the per-user data folder (or
// --profile-dir), booting into the home hub, in a window when there is a display and headless
// otherwise.
#include "app/launch/LaunchOptions.h"

#include <cstdio>

namespace tf::app {

class GameMain {
 public:
  static constexpr int kHeadlessFrames = 600;
  static int window(const LaunchOptions& options);
  // Boots the game with no window, runs its frames and reports to `out` what it came to.
  static int headless(const LaunchOptions& options, std::FILE* out);
};

}  // namespace tf::app
