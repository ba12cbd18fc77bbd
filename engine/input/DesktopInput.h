#pragma once
// What a desktop window adds to fingers in one frame: turns of the mouse wheel, each as the
// drag in pixels it stands for at the pointer's place, and the back key (Escape, or a phone's
// back button).
#include "engine/math/Vec2.h"

#include <vector>

namespace tf {

struct WheelTurn {
  Vec2 position;  // screen pixels from the bottom left
  Vec2 delta;     // the drag it stands for: wheel down or right moves content left and up
};

struct DesktopInput {
  std::vector<WheelTurn> wheel;
  bool back = false;
};

}  // namespace tf
