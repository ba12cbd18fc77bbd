/*
 * Draws text through the glyph cache into a small offscreen target and judges it by the pixels
 * read back. Canvas owns the target and counts the lit pixels in a rectangle; line() makes a text
 * request that covers the whole canvas. The tests compare the shapes of glyphs, count cache
 * entries, look at which areas stay black, and read the log for a font that can't be opened. What
 * was drawn stays on the canvas, so a test clears it before it measures another text.
 */
#include "engine/log/LogCapture.h"
#include "engine/render/sdl/GlyphCache.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/Screenshot.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

namespace tf {
namespace {

// Both the side of the square canvas and the screen height passed to draw().
constexpr int kSize = 200;

struct Canvas {
  OffscreenTarget target{kSize, kSize};
  void clear() {
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
  }
  // Pixels inside `box` (bottom-left origin) that are not black, and their brightest red, green, blue.
  struct Ink {
    int pixels = 0;
    Color brightest{0, 0, 0, 1};
  };
  // Reads the whole target back on each call, so it sees what has been drawn up to then. The box
  // must lie inside the canvas.
  Ink ink(const Rect& box) {
    Ink out;
    const Screenshot s = *Screenshot::capture(target.renderer());
    for (int y = static_cast<int>(box.y); y < box.y + box.height; ++y)
      for (int x = static_cast<int>(box.x); x < box.x + box.width; ++x) {
        const Color c = s.pixel(x, y);
        // The threshold on the channel sum leaves out the faintest edge pixels.
        if (c.r + c.g + c.b > 0.1f) ++out.pixels;
        // Takes the maximum of each channel separately, so the result may mix several pixels.
        out.brightest = {std::max(out.brightest.r, c.r), std::max(out.brightest.g, c.g),
                         std::max(out.brightest.b, c.b)};
      }
    return out;
  }
};

TextDraw line(std::string text, TextAlignment a = TextAlignment::UpperLeft, Color color = {1, 1, 1, 1}) {
  return TextDraw{std::move(text), 24, color, Rect{0, 0, kSize, kSize}, a};
}

}  // namespace

TEST(GlyphCache, EveryScriptOfTheGameHasItsOwnGlyphs) {
  Canvas c;
  GlyphCache glyphs(c.target.renderer(), FontFace{});
  // Latin, kana, Simplified and Traditional Chinese. A face without them would draw one and the
  // same missing-glyph box for each; every one must have ink and look unlike the others.
  const char* samples[] = {"H", "り", "猎", "獵", "狩"};
  std::vector<Screenshot> shots;
  for (const char* text : samples) {
    c.clear();
    glyphs.draw(line(text), kSize);
    EXPECT_GT(c.ink({0, 0, kSize, kSize}).pixels, 30) << text;
    shots.push_back(*Screenshot::capture(c.target.renderer()));
  }
  for (std::size_t a = 0; a < shots.size(); ++a)
    for (std::size_t b = a + 1; b < shots.size(); ++b) {
      int differing = 0;
      // The text is aligned upper left and y grows upwards, so the glyph is in the top 40 rows and
      // first 40 columns.
      for (int y = kSize - 40; y < kSize; ++y)
        for (int x = 0; x < 40; ++x) differing += !(shots[a].pixel(x, y) == shots[b].pixel(x, y));
      EXPECT_GT(differing, 20) << samples[a] << " and " << samples[b] << " look the same";
    }
}

TEST(GlyphCache, EachGlyphIsRasterisedOncePerSize) {
  Canvas c;
  GlyphCache glyphs(c.target.renderer(), FontFace{});
  glyphs.draw(line("狩猎 hunt"), kSize);
  EXPECT_EQ(glyphs.glyphCount(), 7u);  // 狩 猎 space h u n t
  glyphs.draw(line("hunt 狩猎"), kSize);
  EXPECT_EQ(glyphs.glyphCount(), 7u);
  TextDraw bigger = line("hunt");
  bigger.fontSize = 40;
  glyphs.draw(bigger, kSize);
  // The size is part of what identifies a glyph: h, u, n and t at 40 are new, 7 + 4 = 11.
  EXPECT_EQ(glyphs.glyphCount(), 11u);
}

TEST(GlyphCache, TextIsTintedAndAligned) {
  Canvas c;
  GlyphCache glyphs(c.target.renderer(), FontFace{});
  const Rect top{0, kSize / 2, kSize, kSize / 2}, bottom{0, 0, kSize, kSize / 2};
  const Rect left{0, 0, kSize / 2, kSize}, right{kSize / 2, 0, kSize / 2, kSize};

  glyphs.draw(line("Hi", TextAlignment::UpperLeft, {0, 1, 0, 1}), kSize);
  EXPECT_GT(c.ink(top).pixels, 0);
  EXPECT_EQ(c.ink(bottom).pixels, 0);
  EXPECT_EQ(c.ink(right).pixels, 0);
  const Color green = c.ink(top).brightest;
  EXPECT_LT(green.r, 0.05f);
  EXPECT_GT(green.g, 0.9f);

  c.clear();
  glyphs.draw(line("Hi", TextAlignment::LowerRight), kSize);
  EXPECT_EQ(c.ink(top).pixels, 0);
  EXPECT_EQ(c.ink(left).pixels, 0);
  EXPECT_GT(c.ink(bottom).pixels, 0);
}

TEST(GlyphCache, ALongTextShrinksIntoItsBoxInEveryScript) {
  Canvas c;
  GlyphCache glyphs(c.target.renderer(), FontFace{});
  const Rect box{40, 80, 120, 40};
  // The box spans y 80 to 120, so these two strips cover the rest of the canvas height.
  const Rect above{0, 120, kSize, kSize - 120}, below{0, 0, kSize, 80};
  for (const char* text : {"Confirm Password", "パスワード（確認）", "确认密码确认密码"}) {
    c.clear();
    // The last value is the least size: the text asks for 32 and may shrink down to 8.
    TextDraw t{text, 32, Color{1, 1, 1, 1}, box, TextAlignment::MiddleCenter, 8};
    const FittedText f = glyphs.fit(t);
    EXPECT_TRUE(f.fits) << text;
    EXPECT_LT(f.pixelSize, 32) << text;
    EXPECT_GE(f.pixelSize, 8) << text;
    glyphs.draw(t, kSize);
    EXPECT_GT(c.ink(box).pixels, 30) << text;
    EXPECT_EQ(c.ink(above).pixels + c.ink(below).pixels, 0) << text;
    EXPECT_EQ(c.ink({0, 0, 40, kSize}).pixels + c.ink({160, 0, 40, kSize}).pixels, 0) << text;
    // The same text again is drawn at the size it got the first time.
    EXPECT_EQ(glyphs.fit(t).pixelSize, f.pixelSize) << text;
  }
  // Without a least size the text keeps its size and leaves the box.
  c.clear();
  glyphs.draw(TextDraw{"Confirm Password", 32, Color{1, 1, 1, 1}, box, TextAlignment::MiddleCenter}, kSize);
  EXPECT_GT(c.ink(above).pixels + c.ink(below).pixels, 0);
}

TEST(GlyphCache, AMissingFontIsLoggedOnceAndDrawsNothing) {
  // Starts before the cache is made, so an error logged on construction would be caught as well.
  log::LogCapture logs;
  Canvas c;
  GlyphCache glyphs(c.target.renderer(), FontFace{"/nonexistent/font.ttc", 0});
  glyphs.draw(line("Hunt"), kSize);
  glyphs.draw(line("Hunt", TextAlignment::UpperLeft, {1, 0, 0, 1}), kSize);
  TextDraw other = line("Hunt");
  other.fontSize = 12;
  glyphs.draw(other, kSize);
  EXPECT_EQ(c.ink({0, 0, kSize, kSize}).pixels, 0);
  int errors = 0;
  // Counts just the entries that name the font path; three draws in two colours and two sizes must
  // give one.
  for (const log::Entry& e : logs.entries()) errors += e.text.find("/nonexistent/font.ttc") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

}  // namespace tf
