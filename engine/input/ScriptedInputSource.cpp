#include "engine/input/ScriptedInputSource.h"

namespace tf {
namespace {
// Frame times are sums of float steps; an event written for 0.05 s belongs to the frame that
// reaches 0.05 even if the sum lands a hair short.
constexpr double kTolerance = 1e-6;
}  // namespace

void ScriptedInputSource::poll(double now, std::vector<TouchEvent>& out) {
  const auto& events = timeline_->events;
  while (next_ < events.size() && events[next_].time <= now + kTolerance) out.push_back(events[next_++]);
}

}  // namespace tf
