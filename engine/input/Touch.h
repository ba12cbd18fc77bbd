#pragma once
#include "engine/input/TouchPhase.h"
#include "engine/math/Vec2.h"

namespace tf {

// One finger as the current frame reports it. Positions are screen pixels with the origin at
// the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;    // movement since the previous frame's report of this finger
  float deltaTime = 0;   // seconds since that report
  double startTime = 0;  // input time at which the finger came down
  bool claimed = false;  // came down on an interface control, which keeps it to the end
};

}  // namespace tf
