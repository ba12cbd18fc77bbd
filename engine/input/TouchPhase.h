#pragma once
#include <optional>
#include <string_view>

namespace tf {

// Where a finger is in its life, as seen by one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

constexpr bool isFinished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Cancelled; }

// "began", "moved", "stationary", "ended", "cancelled": the words the timelines use.
std::string_view touchPhaseName(TouchPhase p);
std::optional<TouchPhase> parseTouchPhase(std::string_view name);

}  // namespace tf
