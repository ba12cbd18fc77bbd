#pragma once
// The small text readers of the game's coded texts: parts between separators, and whole numbers.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf::TextParts {

// The parts of `text` between `sep`, empty ones skipped: "/a//b/" is [a, b].
inline std::vector<std::string> splitSkippingEmpty(std::string_view text, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// The whole of `s` as a decimal number, a minus sign allowed; none for anything else.
template <class T = int> std::optional<T> number(std::string_view s) {
  T v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace tf::TextParts
