#pragma once
// Screenshots with no window system: frames of the engine's fixed frame time drawn by the SDL
// backend into memory, the last one written as PNG.
#include "engine/math/Vec2.h"
#include "engine/render/sdl/GlyphCache.h"

#include <filesystem>

namespace tf {

class Engine;

class OffscreenRun {
 public:
  // False, logged, when the target cannot be made or the file written.
  static bool screenshot(Engine& engine, Vec2 size, int frames, const std::filesystem::path& file,
                         const FontFace& font = {});
};

}  // namespace tf
