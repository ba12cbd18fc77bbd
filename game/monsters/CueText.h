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
// The whole piece as an int, or nothing.
std::optional<int> integer(std::string_view piece);
// Every piece as an int, or nothing when one is not.
std::optional<std::vector<int>> integers(std::string_view text);

}  // namespace CueText
}  // namespace tf
