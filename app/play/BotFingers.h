#pragma once
// The whole-game bot's finger in the hub: taps and drags laid out in time and handed to the
// touch pipeline when their moment comes, so that every press is a real touch.
#include "app/hunt/TouchQueue.h"
#include "engine/input/TouchEvent.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace tf {
class RectTransform;
}

namespace tf::app {

class BotFingers {
 public:
  static constexpr int kFinger = 5;  // apart from the hunter bot's fingers

  // A tap on the middle of the widget, or at a point.
  void tap(double now, const RectTransform& widget);
  void tap(double now, Vec2 at);
  // A finger pressed at `from`, drawn to `to` over `seconds`, and lifted.
  void drag(double now, Vec2 from, Vec2 to, double seconds);
  bool busy() const { return !queued_.empty(); }
  // The events due by `now`.
  void deliver(double now, std::vector<TouchEvent>& out);

 private:
  TouchQueue queued_;
};

}  // namespace tf::app
