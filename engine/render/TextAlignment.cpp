/*
 * Converts text alignments to and from their names through one table, used by index one way and
 * searched the other.
 */
#include "engine/render/TextAlignment.h"

#include <array>

namespace tf {
namespace {
// Must stay in the enum's order, since the position is the value: "middle-center" at index 4 is
// MiddleCenter.
constexpr std::array<std::string_view, 9> kNames{"upper-left",  "upper-center",  "upper-right",
                                                 "middle-left", "middle-center", "middle-right",
                                                 "lower-left",  "lower-center",  "lower-right"};
}  // namespace

std::string_view textAlignmentName(TextAlignment a) { return kNames[static_cast<std::size_t>(a)]; }

std::optional<TextAlignment> parseTextAlignment(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<TextAlignment>(i);
  return std::nullopt;
}

}  // namespace tf
