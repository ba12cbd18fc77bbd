/*
 * Turns a render list into SDL calls on one renderer: a frame clears the target, fills the
 * camera's rectangle, then takes the items in list order, setting the clip before drawing the mesh
 * and text of each. Incoming positions count up from the bottom while SDL counts down from the
 * top, so the target height is passed along to flip y.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// A bottom-left pixel rectangle as SDL's top-left one, whole pixels covering it.
SDL_Rect sdlRect(const Rect& r, int height) {
  // Edges round outwards: at height 720, a rectangle with y 10.5 and height 100 spans 609.5 to
  // 709.5 from the top, giving rows 609 to 710.
  const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
  const int top = static_cast<int>(std::floor(static_cast<float>(height) - (r.y + r.height)));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(height) - r.y));
  return {x0, top, x1 - x0, bottom - top};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const std::filesystem::path& assetRoot, FontFace face)
    : renderer_(renderer), images_(renderer, assetRoot), glyphs_(renderer, std::move(face)) {}

// Defined here because the header only forward-declares SDL_Vertex, and destroying the vector
// needs the full type.
SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::draw(const RenderList& list) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The last frame may have ended clipped, which could cut the background fill below. The flag is
  // reset with the real clip because clipTo relies on the two agreeing.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (list.view) {
    const SDL_Color bg = sdlColor(list.view->background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    const SDL_Rect r = sdlRect(list.view->pixelRect, height);
    SDL_RenderFillRect(renderer_, &r);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : list.items) {
    if (item.space == DrawSpace::World && !list.view) continue;  // no camera sees it
    clipTo(item, list, height);
    if (!item.mesh.empty()) drawMesh(item, list, height);
    if (item.text) glyphs_.draw(*item.text, height);
  }
}

void SdlRenderBackend::clipTo(const DrawItem& item, const RenderList& list, int height) {
  const bool want = item.space == DrawSpace::World;
  // The clip is touched only when the space changes; the view is the same for the whole list, so
  // its rectangle cannot differ between world items.
  if (want == clipped_) return;
  clipped_ = want;
  if (want) {
    // The view is set here, as draw skips world items without one.
    const SDL_Rect r = sdlRect(list.view->pixelRect, height);
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void SdlRenderBackend::drawMesh(const DrawItem& item, const RenderList& list, int height) {
  SDL_Texture* texture = item.texture ? images_.texture(item.texture->image()) : nullptr;
  // Going on with a null texture would draw the image's mesh as plain coloured triangles.
  if (item.texture && !texture) return;
  const float h = static_cast<float>(height);
  // Clearing keeps the capacity, so later meshes can reuse the memory.
  vertices_.clear();
  for (const Vertex& v : item.mesh.vertices) {
    const Vec2 p = item.space == DrawSpace::World ? list.view->worldToPixels(v.position) : v.position;
    // Images count rows from the top, UVs from the bottom.
    vertices_.push_back({{p.x, h - p.y}, sdlColor(v.color), {v.uv.x, 1 - v.uv.y}});
  }
  indices_.assign(item.mesh.indices.begin(), item.mesh.indices.end());
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace tf
