/*
 * Sorts the waiting touches by time and moves those already due to the caller's list, leaving the
 * later ones queued.
 */
#include "app/hunt/TouchQueue.h"

#include <algorithm>

namespace tf::app {

void TouchQueue::deliver(double now, std::vector<TouchEvent>& out) {
  // Stable, so touches with equal times keep the order they were added in.
  std::stable_sort(queued_.begin(), queued_.end(),
                   [](const TouchEvent& a, const TouchEvent& b) { return a.time < b.time; });
  std::size_t n = 0;
  while (n < queued_.size() && queued_[n].time <= now) out.push_back(queued_[n++]);
  queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace tf::app
