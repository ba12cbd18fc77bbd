/*
 * Splits cue arguments at the bars and converts the pieces strictly. The number readers build on
 * pieces(), and one bad piece rejects the whole result instead of yielding a partial list.
 */
#include "game/monsters/CueText.h"

#include <charconv>

namespace tf {

std::vector<std::string> CueText::pieces(std::string_view text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  // The test admits from equal to the size, which is where a trailing bar leaves it; that last
  // empty piece is then dropped. "a||b|" gives "a" and "b".
  while (from <= text.size()) {
    const std::size_t bar = text.find('|', from);
    const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
    if (end > from) out.emplace_back(text.substr(from, end - from));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return out;
}

std::optional<std::vector<float>> CueText::numbers(std::string_view text, std::size_t n) {
  const std::vector<std::string> p = pieces(text);
  // Pieces beyond the first n are not examined.
  if (p.size() < n) return std::nullopt;
  std::vector<float> out;
  for (std::size_t i = 0; i < n; ++i) {
    float v = 0;
    const char* first = p[i].data();
    const char* last = first + p[i].size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    // Stopping before the end counts as failure, so "3x" is refused rather than read as 3.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    out.push_back(v);
  }
  return out;
}

std::optional<int> CueText::integer(std::string_view piece) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
  if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
  return v;
}

std::optional<std::vector<int>> CueText::integers(std::string_view text) {
  std::vector<int> out;
  // Text without pieces gives an empty list, not nullopt.
  for (const std::string& p : pieces(text)) {
    const auto v = integer(p);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

}  // namespace tf
