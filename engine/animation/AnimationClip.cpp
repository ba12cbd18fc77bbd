#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace tf {

void AnimationClip::forEachEvent(double from, double to, bool includeFrom,
                                 const std::function<bool(const AnimationEvent&, double)>& fn) const {
  if (events.empty() || to < from) return;
  // Each frame's window is shifted by the tolerance alike, so no moment falls in two of them.
  auto passed = [&](double at) {
    return (includeFrom ? at >= from : at > from + kTimeTolerance) && at <= to + kTimeTolerance;
  };
  if (!loop) {
    for (const AnimationEvent& e : events)
      if (passed(e.time) && !fn(e, e.time)) return;
    return;
  }
  // One pass per loop the head touches; an event at the very end of one loop comes before
  // the event at the start of the next, both at the same moment.
  const double len = length;
  for (double k = std::max(0.0, std::floor(from / len) - 1); k * len <= to + kTimeTolerance; ++k) {
    for (const AnimationEvent& e : events) {
      const double at = k * len + e.time;
      if (at > to + kTimeTolerance) break;
      if (passed(at) && !fn(e, at)) return;
    }
  }
}

float AnimationClip::localTime(double t) const {
  if (!loop) return static_cast<float>(std::min<double>(t, length));
  return static_cast<float>(std::fmod(t, static_cast<double>(length)));
}

}  // namespace tf
