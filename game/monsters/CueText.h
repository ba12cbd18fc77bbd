#pragma once
// The "a|b|c" arguments that animation cues carry: pieces split at "|", empty pieces dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

namespace CueText {

std::vector<std::string> pieces(std::string_view text);
// Exactly n numbers, or nothing when a piece is missing or is not a number.
std::optional<std::vector<float>> numbers(std::string_view text, std::size_t n);

}  // namespace CueText
}  // namespace tf
