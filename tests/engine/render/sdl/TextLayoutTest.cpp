#include "engine/render/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

// Every character 10 pixels wide.
float tenEach(char32_t) { return 10; }

std::vector<std::u32string> texts(const std::vector<TextLine>& lines) {
  std::vector<std::u32string> out;
  for (const TextLine& l : lines) out.push_back(l.text);
  return out;
}

// A font whose characters are as wide as its pixel size and whose lines are 1.25 times as high.
const FontMetrics kSquare{[](char32_t, int px) { return static_cast<float>(px); },
                          [](int px) { return 1.25f * static_cast<float>(px); }};

}  // namespace

TEST(TextLayout, WrapsAtSpacesElseAnywhere) {
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
  } cases[] = {
      {U"hello world", 0, {U"hello world"}},
      {U"hello world", 110, {U"hello world"}},
      {U"hello world", 60, {U"hello", U"world"}},
      {U"hello big world", 90, {U"hello big", U"world"}},
      {U"abcdefgh", 30, {U"abc", U"def", U"gh"}},
      {U"狩猟狩猟狩", 20, {U"狩猟", U"狩猟", U"狩"}},
      {U"one\ntwo", 0, {U"one", U"two"}},
      {U"a\n\nb", 0, {U"a", U"", U"b"}},
      {U"ab  ", 20, {U"ab  "}},                // trailing spaces hang past the edge
      {U"wide", 5, {U"w", U"i", U"d", U"e"}},  // a character wider than the box still shows
  };
  for (const Case& c : cases) {
    const auto lines = TextLayout::wrap(c.text, c.width, tenEach);
    EXPECT_EQ(texts(lines), c.lines) << "width " << c.width;
    for (const TextLine& l : lines) EXPECT_FLOAT_EQ(l.width, 10.0f * static_cast<float>(l.text.size()));
  }
}

TEST(TextLayout, PlacesLinesByAlignment) {
  // A 100 × 60 box from (10, 20), two lines 15 pixels high; origins are the top-left of lines.
  struct Case {
    TextAlignment alignment;
    Vec2 first, second;
  } cases[] = {
      {TextAlignment::UpperLeft, {10, 80}, {10, 65}},    {TextAlignment::UpperRight, {80, 80}, {70, 65}},
      {TextAlignment::MiddleCenter, {45, 65}, {40, 50}}, {TextAlignment::LowerLeft, {10, 50}, {10, 35}},
      {TextAlignment::LowerCenter, {45, 50}, {40, 35}},
  };
  for (const Case& c : cases) {
    auto lines = TextLayout::wrap(U"abc\nabcd", 0, tenEach);
    TextLayout::place(lines, Rect{10, 20, 100, 60}, c.alignment, 15);
    EXPECT_EQ(lines[0].origin, c.first) << static_cast<int>(c.alignment);
    EXPECT_EQ(lines[1].origin, c.second) << static_cast<int>(c.alignment);
  }
}

TEST(TextLayout, ATextTooBigForItsBoxShrinksToTheLargestSizeThatFits) {
  struct Case {
    const char* what;
    std::u32string text;
    Rect box;
    int size, least;
    int fitted;
    bool fits;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"fits as it is", U"Map", {0, 0, 100, 30}, 20, 10, 20, true, {U"Map"}},
      // 4 letters of 20 px are 80 > 60: one size smaller would cut the word, so 15 px.
      {"a word is never cut", U"Bows", {0, 0, 60, 40}, 20, 8, 15, true, {U"Bows"}},
      // Two lines of 12 px (15 high each) fit 30; 13 px would need three lines.
      {"lines must fit the height", U"Hunt Board", {0, 0, 60, 30}, 20, 8, 12, true, {U"Hunt", U"Board"}},
      // CJK breaks anywhere: five signs at 20 px on 60 px make two lines of 25, too high for 40;
      // at 16 px, three and two fit 40.
      {"CJK wraps before it shrinks", U"狩猟の依頼", {0, 0, 60, 40}, 20, 8, 16, true, {U"狩猟の", U"依頼"}},
      {"the least size when nothing fits",
       U"Monster Book",
       {0, 0, 30, 10},
       20,
       10,
       10,
       false,
       {U"Mon", U"ste", U"r", U"Boo", U"k"}},
      {"no shrinking asked", U"Crafting", {0, 0, 40, 30}, 20, 20, 20, false, {U"Cr", U"af", U"ti", U"ng"}},
  };
  for (const Case& c : cases) {
    const FittedText f = TextLayout::fit(c.text, c.box, c.size, c.least, kSquare);
    EXPECT_EQ(f.pixelSize, c.fitted) << c.what;
    EXPECT_EQ(f.fits, c.fits) << c.what;
    EXPECT_EQ(texts(f.lines), c.lines) << c.what;
  }
}

TEST(TextLayout, DecodesUtf8AndMarksBadBytes) {
  struct Case {
    std::string bytes;
    std::u32string text;
  } cases[] = {
      {"Hunt", U"Hunt"},
      {"\xE7\x8B\xA9\xE7\x8C\x8E", U"狩猎"},
      {"\xF0\x9F\x8E\xAF", U"\U0001F3AF"},
      {"a\xFF"
       "b",
       U"a\uFFFD"
       "b"},
      {"\xE7\x8B", U"\uFFFD\uFFFD"},            // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong "/"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout::decodeUtf8(c.bytes), c.text) << c.bytes;
}

}  // namespace tf
