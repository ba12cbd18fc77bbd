#pragma once
// A PNG the game wrote, read back as RGBA rows so that a test can look at its pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace tf::test {

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Null when the file cannot be read as a picture.
inline Picture loadPicture(const std::filesystem::path& file) {
  const Picture loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
  return Picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                 &SDL_FreeSurface);
}

}  // namespace tf::test
