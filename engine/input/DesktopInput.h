#pragma once
// What a window adds to fingers in one frame: turns of the mouse wheel, each as the drag in
// pixels it stands for at the pointer's place, the back key (Escape, or a phone's back button)
// and, while a text field holds the keyboard, the typing.
#include "engine/input/TextEdit.h"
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
  std::vector<TextEdit> typing;
};

}  // namespace tf
