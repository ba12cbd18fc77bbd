/*
 * Lays out each gesture as timed touch events in one queue, from which delivery takes those that
 * are due.
 */
#include "app/play/BotFingers.h"

#include "engine/ui/RectTransform.h"

namespace tf::app {

void BotFingers::tap(double now, const RectTransform& widget) { tap(now, widget.screenRect().center()); }

// The point is fixed when queued, so a widget that moves within the 0.05 s is not followed.
void BotFingers::tap(double now, Vec2 at) {
  queued_.add(TouchEvent{now, kFinger, TouchPhase::Began, at});
  queued_.add(TouchEvent{now + 0.05, kFinger, TouchPhase::Ended, at});
}

// A 0.3 s drag moves every 0.0375 s, reaches its end at 0.3 s and lifts at 0.32 s.
void BotFingers::drag(double now, Vec2 from, Vec2 to, double seconds) {
  constexpr int kSteps = 8;
  queued_.add(TouchEvent{now, kFinger, TouchPhase::Began, from});
  for (int i = 1; i <= kSteps; ++i) {
    const float f = static_cast<float>(i) / kSteps;
    queued_.add(TouchEvent{now + seconds * f, kFinger, TouchPhase::Moved, from + (to - from) * f});
  }
  queued_.add(TouchEvent{now + seconds + 0.02, kFinger, TouchPhase::Ended, to});
}

void BotFingers::deliver(double now, std::vector<TouchEvent>& out) { queued_.deliver(now, out); }

}  // namespace tf::app
