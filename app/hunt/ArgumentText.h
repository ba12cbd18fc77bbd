#pragma once
// The command line's values: each refusal says what the option wants and what it was given.
#include "app/hunt/ParseNumber.h"

#include <string>
#include <utility>

namespace tf::app {

// "OPTION wants WHAT, not "VALUE"", or "OPTION needs a value" when there is none.
inline std::string refusal(const std::string& option, const std::string& wants, const char* value) {
  if (!value) return option + " needs a value";
  return option + " wants " + wants + ", not \"" + value + "\"";
}

inline constexpr int kMinSide = 16, kMaxSide = 16384;  // pixels of a window or picture side

// A size "WxH"; false, with why in `error`, on anything else.
inline bool parseSize(const std::string& option, const char* value, int& width, int& height, std::string& error) {
  const std::string wants =
      "WxH with each side from " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " pixels";
  const std::string v = value ? value : "";
  const auto x = v.find('x');
  int w = 0, h = 0;
  if (!value || x == std::string::npos || !parseNumber(v.substr(0, x).c_str(), w) ||
      !parseNumber(v.substr(x + 1).c_str(), h)) {
    error = refusal(option, wants, value);
    return false;
  }
  for (const auto& [side, n] : {std::pair{"width", w}, std::pair{"height", h}})
    if (n < kMinSide || n > kMaxSide) {
      error = refusal(option, wants, value) + ": its " + side + " is " + std::to_string(n);
      return false;
    }
  width = w;
  height = h;
  return true;
}

}  // namespace tf::app
