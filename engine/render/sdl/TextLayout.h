#pragma once
// Where the glyphs of a text go: lines split at newlines and wrapped to the rectangle's width
// (at the last space when the line has one, else between any two characters, as CJK text
// wraps), and each line's place in the rectangle by the alignment. Pixels, bottom-left origin.
#include "engine/camera/Rect.h"
#include "engine/render/TextAlignment.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct TextLine {
  std::u32string text;
  float width = 0;
  Vec2 origin;  // left end of the line's top edge
};

class TextLayout {
 public:
  using Advance = std::function<float(char32_t)>;

  // Malformed bytes become U+FFFD, one per byte, so a bad string still shows where it is bad.
  static std::u32string decodeUtf8(std::string_view text);
  // maxWidth 0 never wraps.
  static std::vector<TextLine> wrap(std::u32string_view text, float maxWidth, const Advance& advance);
  // Lays the lines out in `rect`, each `lineHeight` high.
  static void place(std::vector<TextLine>& lines, const Rect& rect, TextAlignment alignment, float lineHeight);
};

}  // namespace tf
