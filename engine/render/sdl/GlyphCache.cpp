/*
 * Draws text in two stages: a pixel size and its lines are chosen first, then each character is
 * copied from a cached texture that is tinted just before the copy. Fonts, glyphs and fitted sizes
 * are filled in on demand, and a font or glyph that fails keeps its empty entry, so it is not
 * tried again. The textures belong to the renderer passed in, which must still exist when the
 * cache is destroyed.
 */
#include "engine/render/sdl/GlyphCache.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
// The size map is emptied whole once it holds this many entries, so it never grows past 4096. A
// dropped text merely has its size searched for again.
constexpr std::size_t kFittedKept = 4096;
// The clamp keeps an out-of-range colour from wrapping round in the byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontFace face) : renderer_(renderer), face_(std::move(face)) {
  if (TTF_Init() != 0) log::error("text: SDL_ttf does not start: {}", TTF_GetError());
}

GlyphCache::~GlyphCache() {
  for (auto& [key, g] : glyphs_)
    if (g.texture) SDL_DestroyTexture(g.texture);
  for (auto& [size, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  // Closing a font needs the library still running, so this comes last.
  TTF_Quit();
}

// Fractional sizes share a font: 23.6 and 24.2 both become 24. Zero and negative sizes become 1.
int GlyphCache::pixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512); }

GlyphCache::Font* GlyphCache::font(int size) {
  auto [it, fresh] = fonts_.try_emplace(size);
  // After one failed open no further size is tried. Sizes opened earlier go on working.
  if (fresh && !faceMissing_) {
    it->second.font = TTF_OpenFontIndex(face_.file.c_str(), size, face_.index);
    if (!it->second.font) {
      log::error("text: cannot open font {} face {}: {}", face_.file.string(), face_.index, TTF_GetError());
      faceMissing_ = true;
    } else {
      it->second.lineSkip = TTF_FontLineSkip(it->second.font);
    }
  }
  // Map nodes do not move, so the pointer stays good while other sizes are added.
  return it->second.font ? &it->second : nullptr;
}

const GlyphCache::Glyph& GlyphCache::glyph(int size, char32_t c) {
  // The size takes the high 32 bits and the character the low 32, so no two pairs collide: size 24
  // with 'A' (0x41) gives 0x1800000041.
  const std::uint64_t key = static_cast<std::uint64_t>(size) << 32 | c;
  auto [it, fresh] = glyphs_.try_emplace(key);
  // The font is asked for only when the key is new. A null here means either a glyph already
  // cached or no font; in the second case the entry stays empty, with advance 0.
  Font* f = fresh ? font(size) : nullptr;
  if (!f) return it->second;
  Glyph& g = it->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(f->font, c, &minX, &maxX, &minY, &maxY, &g.advance) != 0) return g;
  // The advance is already stored by now, so a space still moves the pen although it has no
  // texture.
  if (c == U' ' || maxX <= minX) return g;
  // The surface spans the font's full height from its ascent line, so glyphs of one line
  // share a top edge.
  if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f->font, c, SDL_Color{255, 255, 255, 255})) {
    g.texture = SDL_CreateTextureFromSurface(renderer_, s);
    g.width = s->w;
    g.height = s->h;
    // The texture holds its own copy of the pixels, so the surface can go.
    SDL_FreeSurface(s);
    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
  }
  return g;
}

float GlyphCache::advance(char32_t c, int size) { return static_cast<float>(glyph(size, c).advance); }

FittedText GlyphCache::fit(const TextDraw& text) {
  const int size = pixelSize(text.fontSize);
  // Without a positive least size both bounds are equal and the text is never shrunk.
  const int least = text.minFontSize > 0 ? pixelSize(text.minFontSize) : size;
  const std::u32string chars = TextLayout::decodeUtf8(text.text);
  const FontMetrics metrics{[&](char32_t c, int px) { return advance(c, px); },
                            [&](int px) {
                              Font* f = font(px);
                              return f ? static_cast<float>(f->lineSkip) : 0.0f;
                            }};
  // A 200 by 50 rectangle with sizes 24 and 12 gives the text, a NUL, then "200x50@24/12". The
  // sides are rounded, so changes below a pixel mostly reuse the entry.
  const std::string key = text.text + '\0' + std::to_string(std::lround(text.rect.width)) + 'x' +
                          std::to_string(std::lround(text.rect.height)) + '@' + std::to_string(size) + '/' +
                          std::to_string(least);
  // Only the size is remembered, so the lines are wrapped again; equal bounds leave nothing to
  // search.
  if (auto it = fittedSizes_.find(key); it != fittedSizes_.end())
    return TextLayout::fit(chars, text.rect, it->second, it->second, metrics);
  FittedText fitted = TextLayout::fit(chars, text.rect, size, least, metrics);
  if (fittedSizes_.size() >= kFittedKept) fittedSizes_.clear();  // counters and timers make new texts all the time
  fittedSizes_.emplace(key, fitted.pixelSize);
  return fitted;
}

void GlyphCache::draw(const TextDraw& text, int targetHeight) {
  FittedText fitted = fit(text);
  const int size = fitted.pixelSize;
  Font* f = font(size);
  if (!f) return;
  std::vector<TextLine>& lines = fitted.lines;
  TextLayout::place(lines, text.rect, text.alignment, static_cast<float>(f->lineSkip));
  const Uint8 r = channel(text.color.r), g = channel(text.color.g), b = channel(text.color.b),
              a = channel(text.color.a);
  for (const TextLine& line : lines) {
    float x = line.origin.x;
    // SDL counts rows downwards: on a target 720 high, a line whose top edge is at 700 starts at
    // row 20.
    const float top = static_cast<float>(targetHeight) - line.origin.y;
    for (char32_t c : line.text) {
      const Glyph& gl = glyph(size, c);
      if (gl.texture) {
        // The tint is state of the shared texture, so it is set before each copy; otherwise the
        // colour of the last text to use the glyph would remain.
        SDL_SetTextureColorMod(gl.texture, r, g, b);
        SDL_SetTextureAlphaMod(gl.texture, a);
        const SDL_FRect dst{x, top, static_cast<float>(gl.width), static_cast<float>(gl.height)};
        SDL_RenderCopyF(renderer_, gl.texture, nullptr, &dst);
      }
      x += static_cast<float>(gl.advance);
    }
  }
}

}  // namespace tf
