#pragma once
// The pixels a renderer has drawn so far this frame, read back before it presents; written
// out as PNG.
#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct SDL_Renderer;

namespace tf {

class Screenshot {
 public:
  // Nothing (logged) when the renderer cannot be read.
  static std::optional<Screenshot> capture(SDL_Renderer* renderer);

  int width() const { return width_; }
  int height() const { return height_; }
  // x, y in pixels from the bottom left, as the engine counts screen positions.
  Color pixel(int x, int y) const;
  bool writePng(const std::filesystem::path& file) const;  // false, logged, when it cannot

 private:
  Screenshot(int w, int h, std::vector<std::uint32_t> argb) : width_(w), height_(h), argb_(std::move(argb)) {}
  int width_, height_;
  std::vector<std::uint32_t> argb_;  // rows from the top
};

}  // namespace tf
