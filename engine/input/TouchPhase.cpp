/*
 * Converts touch phases to their words and back through one shared table, so the two directions
 * cannot disagree.
 */
#include "engine/input/TouchPhase.h"

#include <array>
#include <utility>

namespace tf {
namespace {
constexpr std::array<std::pair<TouchPhase, std::string_view>, 5> kNames{{
    {TouchPhase::Began, "began"},
    {TouchPhase::Moved, "moved"},
    {TouchPhase::Stationary, "stationary"},
    {TouchPhase::Ended, "ended"},
    {TouchPhase::Cancelled, "cancelled"},
}};
}  // namespace

std::string_view touchPhaseName(TouchPhase p) {
  for (const auto& [phase, name] : kNames)
    if (phase == p) return name;
  // Reached only by a value that is not one of the named phases.
  return "?";
}

// The match is exact, case included: "Began" gives nothing.
std::optional<TouchPhase> parseTouchPhase(std::string_view name) {
  for (const auto& [phase, n] : kNames)
    if (n == name) return phase;
  return std::nullopt;
}

}  // namespace tf
