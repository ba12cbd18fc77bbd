#pragma once
// Text on an SDL renderer through SDL_ttf: one font face opened once per pixel size, and each
// glyph rasterised once (white, tinted when drawn) and kept as a texture. The default face is
// Noto Sans CJK, which covers Latin, Japanese and both Chinese scripts.
#include "engine/render/DrawItem.h"
#include "engine/render/sdl/TextLayout.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace tf {

struct FontFace {
  static constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  std::filesystem::path file = kNotoCjk;
  int index = 0;  // in the .ttc: 0 Japanese, 2 Simplified Chinese, 3 Traditional Chinese glyph forms
};

class GlyphCache {
 public:
  GlyphCache(SDL_Renderer* renderer, FontFace face);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Draws onto a target `targetHeight` pixels high (the text's rect counts from its bottom).
  void draw(const TextDraw& text, int targetHeight);
  // The size the text is drawn at and its lines: the font size, or smaller down to the least
  // size when it does not fit its rect. Remembered per text, rect and sizes, as a text on
  // screen is drawn every frame.
  FittedText fit(const TextDraw& text);
  float advance(char32_t c, int pixelSize);
  std::size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Glyph {
    SDL_Texture* texture = nullptr;  // null for a glyph with no ink (a space)
    int width = 0, height = 0;
    int advance = 0;
  };
  struct Font {
    _TTF_Font* font = nullptr;
    int lineSkip = 0;
  };
  static int pixelSize(float fontSize);
  Font* font(int pixelSize);
  const Glyph& glyph(int pixelSize, char32_t c);

  SDL_Renderer* renderer_;
  FontFace face_;
  bool faceMissing_ = false;  // logged once
  std::map<int, Font> fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::string, int> fittedSizes_;  // by text, rect size and sizes
};

}  // namespace tf
