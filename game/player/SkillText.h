#pragma once
// The skill codes as the phones tell each other: each code in decimal followed by "|".
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

namespace SkillText {

inline std::string build(const std::vector<int>& codes) {
  std::string s;
  for (int c : codes) s += std::to_string(c) + "|";
  return s;
}

// Empty pieces are dropped; a piece that is not a decimal integer is skipped, since the
// text comes from another phone.
inline std::vector<int> parse(std::string_view text) {
  std::vector<int> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('|', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    int v = 0;
    if (!piece.empty()) {
      const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
      if (ec == std::errc() && p == piece.data() + piece.size()) out.push_back(v);
    }
    start = end + 1;
  }
  return out;
}

}  // namespace SkillText
}  // namespace tf
