/*
 * Compares each frame's touches with the fingers known to be down and turns the differences into
 * timed begin, move and end events. The constructor hooks the capture into the engine's Animation
 * phase, so recording runs by itself until the destructor takes the hook away. The map of held
 * fingers carries the state from one frame to the next, and the timeline only grows. Writing to a
 * file turns what has been gathered so far into JSON.
 */
#include "app/hunt/InputRecorder.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace tf::app {
namespace {

const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  // Reached only by a value that is none of the enumerators.
  return "cancelled";
}

}  // namespace

InputRecorder::InputRecorder(Engine& engine) : engine_(engine) {
  Input::of(engine);  // its hook first, so each frame's touches are read once they are known
  // Event times are measured from here: with a start at 2.0, a touch in the frame at 2.5 is
  // written at 0.499.
  start_ = engine.time().unscaledTime();
  hook_ = engine.addHook(Engine::Phase::Animation, [this] { capture(); });
}

// The hook holds a pointer to this object, so it has to go first; the engine must outlive the
// recorder.
InputRecorder::~InputRecorder() { engine_.removeHook(hook_); }

// Only changes go down: a finger held still needs no event, a timeline keeps it where it was.
void InputRecorder::capture() {
  const Input& in = Input::of(engine_);
  timeline_.screen = in.screenSize();
  // A hair before the frame's time, so that a replay hands each event out in this same frame.
  const double t = engine_.time().unscaledTime() - start_ - 0.001;
  std::set<int> seen;
  for (const Touch& touch : in.touches()) {
    seen.insert(touch.fingerId);
    auto it = down_.find(touch.fingerId);
    // An end is written only for a finger whose beginning was, so the timeline holds no end
    // without a start.
    if (isFinished(touch.phase)) {
      if (it != down_.end()) {
        timeline_.events.push_back({t, touch.fingerId, touch.phase, touch.position});
        down_.erase(it);
      }
      continue;
    }
    // The map decides, not the reported phase: a finger already held when recording starts still
    // gets its beginning.
    if (it == down_.end()) {
      timeline_.events.push_back({t, touch.fingerId, TouchPhase::Began, touch.position});
      down_[touch.fingerId] = touch.position;
    } else if (!(it->second == touch.position)) {
      timeline_.events.push_back({t, touch.fingerId, TouchPhase::Moved, touch.position});
      it->second = touch.position;
    }
  }
  // A finger that vanished from the touches without a finished phase is ended at its last known
  // place, or a replay would hold it down. The erase returns the next entry, so the loop steps
  // forward only for fingers it keeps.
  for (auto it = down_.begin(); it != down_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    timeline_.events.push_back({t, it->first, TouchPhase::Ended, it->second});
    it = down_.erase(it);
  }
}

std::string InputRecorder::toJson(const InputTimeline& t) {
  nlohmann::json j;
  if (t.screen) j["screen"] = {t.screen->x, t.screen->y};
  j["events"] = nlohmann::json::array();
  for (const TouchEvent& e : t.events)
    j["events"].push_back({{"time", e.time},
                           {"finger", e.finger},
                           {"phase", phaseName(e.phase)},
                           {"position", {e.position.x, e.position.y}}});
  return j.dump() + "\n";
}

bool InputRecorder::write(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << toJson(timeline_);
  // A file that could not be opened leaves the stream failed, so the write does nothing and is
  // reported here.
  if (!out) {
    log::error("trailfang: could not write the input timeline {}", file.string());
    return false;
  }
  return true;
}

}  // namespace tf::app
