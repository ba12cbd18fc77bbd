/*
 * Pairs an ARGB surface with a software renderer that draws into it, for code that needs a
 * renderer but no window.
 */
#include "engine/render/sdl/OffscreenTarget.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace tf {

OffscreenTarget::OffscreenTarget(int width, int height) : size_{static_cast<float>(width), static_cast<float>(height)} {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) log::error("offscreen target {}x{}: {}", width, height, SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace tf
