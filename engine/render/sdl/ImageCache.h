#pragma once
// Image sprites' files as textures of one SDL renderer, loaded through SDL2_image on first
// use. A file that will not load is logged once and then drawn as nothing.
#include <filesystem>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace tf {

class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, std::filesystem::path assetRoot);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  SDL_Texture* texture(const std::string& image);  // a path under the asset folder

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path assetRoot_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace tf
