/*
 * Maps an image path to a texture, loading it at the first request and returning the stored
 * pointer afterwards. The cache owns the textures, so callers must not destroy them.
 */
#include "engine/render/sdl/ImageCache.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tf {

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path assetRoot)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)) {}

ImageCache::~ImageCache() {
  for (auto& [path, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* ImageCache::texture(const std::string& image) {
  // A failed load leaves the null in place, so the file is not tried again.
  auto [it, fresh] = textures_.try_emplace(image, nullptr);
  if (fresh) {
    const std::filesystem::path file = assetRoot_ / image;
    it->second = IMG_LoadTexture(renderer_, file.c_str());
    if (it->second)
      SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    else
      log::error("image \"{}\" does not load: {}", file.string(), IMG_GetError());
  }
  return it->second;
}

}  // namespace tf
