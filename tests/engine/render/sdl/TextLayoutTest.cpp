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
