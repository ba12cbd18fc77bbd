#pragma once
// Where a frame's render list goes: a window, an offscreen target, or nowhere.
#include "engine/render/RenderList.h"

namespace tf {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void draw(const RenderList& list) = 0;
};

}  // namespace tf
