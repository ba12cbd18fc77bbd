#pragma once
// Draws a frame's render list with an SDL renderer (a window's or an offscreen target's):
// the camera's background, world meshes through the camera clipped to its part of the
// screen, then screen-space meshes and texts. Meshes go out as triangles with per-vertex
// colour, textured for image sprites. Presenting is the caller's, so a frame can be read back
// first.
#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/GlyphCache.h"
#include "engine/render/sdl/ImageCache.h"

#include <filesystem>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace tf {

class SdlRenderBackend final : public RenderBackend {
 public:
  SdlRenderBackend(SDL_Renderer* renderer, const std::filesystem::path& assetRoot, FontFace face = {});
  ~SdlRenderBackend() override;

  void draw(const RenderList& list) override;

 private:
  void drawMesh(const DrawItem& item, const RenderList& list, int height);
  void clipTo(const DrawItem& item, const RenderList& list, int height);

  SDL_Renderer* renderer_;
  ImageCache images_;
  GlyphCache glyphs_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool clipped_ = false;
};

}  // namespace tf
