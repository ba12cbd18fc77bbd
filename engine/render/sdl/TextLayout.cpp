#include "engine/render/sdl/TextLayout.h"

#include <algorithm>

namespace tf {
namespace {
// Letters and digits of the scripts that put spaces between words; CJK text may break anywhere.
bool inWord(char32_t c) {
  if (c < 0x80) return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
  return c < 0x2E80;
}

bool fitsAt(const std::vector<TextLine>& lines, const Rect& rect, float lineHeight) {
  if (lineHeight * static_cast<float>(lines.size()) > rect.height + 0.5f) return false;
  for (const TextLine& l : lines) {
    if (l.splitsWord) return false;
    // A character wider than the box gets a line of its own and still leaves it; trailing
    // spaces may hang past the edge.
    if (rect.width > 0 && l.width > rect.width + 0.5f && !l.text.empty() && l.text.back() != U' ') return false;
  }
  return true;
}
}  // namespace

std::u32string TextLayout::decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(s[i + k]);
      ok = (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    ok = ok && c >= kMin[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::vector<TextLine> TextLayout::wrap(std::u32string_view text, float maxWidth, const Advance& advance) {
  std::vector<TextLine> lines(1);
  std::size_t lastSpace = std::u32string::npos;  // in the current line
  for (char32_t c : text) {
    TextLine* line = &lines.back();
    if (c == U'\n') {
      lines.emplace_back();
      lastSpace = std::u32string::npos;
      continue;
    }
    const float a = advance(c);
    // A space may hang past the edge; the break comes at the next visible character.
    if (maxWidth > 0 && !line->text.empty() && line->width + a > maxWidth && c != U' ') {
      TextLine next;
      if (lastSpace != std::u32string::npos) {
        next.text = line->text.substr(lastSpace + 1);
        line->text.resize(lastSpace);
        line->width = 0;
        for (char32_t k : line->text) line->width += advance(k);
        for (char32_t k : next.text) next.width += advance(k);
      } else {
        line->splitsWord = !line->text.empty() && inWord(line->text.back()) && inWord(c);
      }
      lines.push_back(std::move(next));
      line = &lines.back();
      lastSpace = std::u32string::npos;
    }
    if (c == U' ') lastSpace = line->text.size();
    line->text.push_back(c);
    line->width += a;
  }
  return lines;
}

void TextLayout::place(std::vector<TextLine>& lines, const Rect& rect, TextAlignment alignment, float lineHeight) {
  const int a = static_cast<int>(alignment);
  const int column = a % 3, row = a / 3;  // left/center/right; upper/middle/lower
  const float block = lineHeight * static_cast<float>(lines.size());
  const float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + block) / 2 : rect.y + block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TextLine& l = lines[i];
    const float x = column == 0   ? rect.x
                    : column == 1 ? rect.x + (rect.width - l.width) / 2
                                  : rect.x + rect.width - l.width;
    l.origin = {x, top - lineHeight * static_cast<float>(i)};
  }
}

}  // namespace tf

namespace tf {

FittedText TextLayout::fit(std::u32string_view text, const Rect& rect, int pixelSize, int leastSize,
                           const FontMetrics& font) {
  leastSize = std::max(1, std::min(leastSize, pixelSize));
  auto at = [&](int size) {
    FittedText f;
    f.pixelSize = size;
    f.lines = wrap(text, rect.width, [&](char32_t c) { return font.advance(c, size); });
    f.fits = fitsAt(f.lines, rect, font.lineHeight(size));
    return f;
  };
  FittedText best = at(pixelSize);
  if (best.fits) return best;
  // Smaller text fits no worse, so the largest size that fits is found by halving.
  FittedText least = at(leastSize);
  if (!least.fits) return least;
  int lo = leastSize, hi = pixelSize;  // lo fits, hi does not
  best = std::move(least);
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    FittedText f = at(mid);
    if (f.fits) {
      lo = mid;
      best = std::move(f);
    } else {
      hi = mid;
    }
  }
  return best;
}

}  // namespace tf
