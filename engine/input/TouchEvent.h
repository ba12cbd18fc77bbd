#pragma once
#include "engine/input/TouchPhase.h"
#include "engine/math/Vec2.h"

namespace tf {

// What a source says happened to one finger at one moment; Input turns these into the phases
// each frame reports.
struct TouchEvent {
  double time = 0;  // seconds since the source was attached
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

}  // namespace tf
