#pragma once
// A frame buffer in memory with SDL's software renderer on it: drawing and screenshots with
// no window system at all.
#include "engine/math/Vec2.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tf {

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool valid() const { return renderer_ != nullptr; }  // false, logged, when SDL could not make it
  SDL_Renderer* renderer() const { return renderer_; }
  Vec2 size() const { return size_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 size_;
};

}  // namespace tf
