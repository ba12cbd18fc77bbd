#pragma once
// Touches decided ahead of their time, each handed out once its moment has come: the bots'
// gestures laid out over the frames they take.
#include "engine/input/TouchEvent.h"

#include <vector>

namespace tf::app {

class TouchQueue {
 public:
  void add(const TouchEvent& e) { queued_.push_back(e); }
  void add(const std::vector<TouchEvent>& events) { queued_.insert(queued_.end(), events.begin(), events.end()); }
  bool empty() const { return queued_.empty(); }
  // The events due by `now`, in time order.
  void deliver(double now, std::vector<TouchEvent>& out);

 private:
  std::vector<TouchEvent> queued_;
};

}  // namespace tf::app
