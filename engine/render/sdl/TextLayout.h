#pragma once
// Where the glyphs of a text go: lines split at newlines and wrapped to the rectangle's width
// (at the last space when the line has one, else between any two characters, as CJK text
// wraps), and each line's place in the rectangle by the alignment. Pixels, bottom-left origin.
// A text too big for its rectangle is drawn smaller, down to a least size, so that no line
// leaves the rectangle and no word is cut in two.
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
  Vec2 origin;              // left end of the line's top edge
  bool splitsWord = false;  // the next line goes on with a word this one had no room to finish
};

// A font at a pixel size: each character's advance and the height of a line.
struct FontMetrics {
  std::function<float(char32_t, int)> advance;
  std::function<float(int)> lineHeight;
};

struct FittedText {
  int pixelSize = 0;
  std::vector<TextLine> lines;
  bool fits = false;  // false: even the least size leaves the rectangle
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
  // The largest pixel size from `pixelSize` down to `leastSize` at which the wrapped text fits
  // `rect`, its lines wrapped (not yet placed); the least size when none does.
  static FittedText fit(std::u32string_view text, const Rect& rect, int pixelSize, int leastSize,
                        const FontMetrics& font);
};

}  // namespace tf
