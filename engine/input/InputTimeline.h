#pragma once
// A scripted list of finger events for tests and demos, read from JSON:
//   {"screen": [1920, 1080],
//    "events": [{"time": 0.0, "finger": 0, "phase": "began", "position": [100, 200]},
//               {"time": 0.1, "finger": 0, "phase": "ended"}]}
// Times are seconds since the timeline was attached, in order; each finger goes began →
// moved/stationary… → ended or cancelled; a position left out keeps the finger where it was.
#include "engine/input/TouchEvent.h"
#include "engine/math/Vec2.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct InputTimeline {
  std::optional<Vec2> screen;
  std::vector<TouchEvent> events;

  // Nothing on bad input, with `error` saying which event is wrong and how.
  static std::optional<InputTimeline> parse(std::string_view text, std::string& error);
  // A timeline file outside the asset folder (the scenario runner's --script); a bad or
  // missing file is logged with its name.
  static std::optional<InputTimeline> readFile(const std::filesystem::path& file);
};

}  // namespace tf
