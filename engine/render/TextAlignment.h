#pragma once
#include <optional>
#include <string_view>

namespace tf {

// Where a text sits in its rectangle: "upper-left" … "middle-center" … "lower-right".
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

std::optional<TextAlignment> parseTextAlignment(std::string_view name);
std::string_view textAlignmentName(TextAlignment a);

}  // namespace tf
