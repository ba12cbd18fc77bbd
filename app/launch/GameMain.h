#pragma once
// The game itself: the game's scene from the profile of the per-user data folder (or
// --profile-dir), booting into the home hub, in a window when there is a display; with no
// display the whole-game bot plays it headless for a few minutes and says what it did.
#include "app/launch/LaunchOptions.h"

#include <cstdio>

namespace tf::app {

class GameMain {
 public:
  static constexpr int kHeadlessFrames = 600;
  static constexpr double kNoDisplaySeconds = 180;
  static int window(const LaunchOptions& options);
  // Boots the game with no window, runs its frames and reports to `out` what it came to.
  static int headless(const LaunchOptions& options, std::FILE* out);
  // The whole-game bot plays, headless.
  static int autoplay(const LaunchOptions& options, std::FILE* out);
};

}  // namespace tf::app
