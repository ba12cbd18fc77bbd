/*
 * Copies a renderer's output into an array of its own, so pixels can be looked up or saved after
 * the renderer has moved on.
 */
#include "engine/render/sdl/Screenshot.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace tf {

std::optional<Screenshot> Screenshot::capture(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    log::error("screenshot: no output to read: {}", SDL_GetError());
    return std::nullopt;
  }
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
  // The pitch is in bytes: four per pixel, with no padding between rows.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0) {
    log::error("screenshot: cannot read the pixels: {}", SDL_GetError());
    return std::nullopt;
  }
  // A screen is opaque; some drivers leave the alpha of the back buffer at 0.
  for (std::uint32_t& p : argb) p |= 0xFF000000u;
  return Screenshot(w, h, std::move(argb));
}

Color Screenshot::pixel(int x, int y) const {
  // A position outside the picture reads the nearest edge pixel.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Rows are stored from the top, so y is flipped: with a height of 720, y 0 reads row 719.
  const std::uint32_t p = argb_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
  const auto c = [p](int shift) { return static_cast<float>((p >> shift) & 0xFF) / 255; };
  return {c(16), c(8), c(0), c(24)};
}

bool Screenshot::writePng(const std::filesystem::path& file) const {
  // The surface borrows the array instead of copying it, so it must be freed before the array
  // goes. The cast is there because SDL takes a non-const pointer.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb_.data()), width_, height_, 32,
                                                      width_ * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    log::error("screenshot: {}", SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) log::error("screenshot: cannot write {}: {}", file.string(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace tf
