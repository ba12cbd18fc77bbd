#pragma once
// trailfang --screenshot: the game boots offscreen into the home hub and the hub is drawn into a
// PNG, with a menu open when asked (once it has slid in) and in the asked language. The game
// runs on a copy of the profile, so a picture never changes the player's own.
#include "app/launch/LaunchOptions.h"

namespace tf::app {

class HubScreenshot {
 public:
  static constexpr int kDefaultFrames = 60;
  // 0 when the picture was written; the reason is printed otherwise.
  static int run(const LaunchOptions& options);
};

}  // namespace tf::app
