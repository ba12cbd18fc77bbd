#pragma once
#include "engine/render/RenderBackend.h"

#include <cstddef>

namespace tf {

// Draws nothing; counts what it was given, for headless runs that want to know.
class NullRenderBackend final : public RenderBackend {
 public:
  void draw(const RenderList& list) override {
    ++frames_;
    lastItemCount_ = list.items.size();
  }
  std::size_t frames() const { return frames_; }
  std::size_t lastItemCount() const { return lastItemCount_; }

 private:
  std::size_t frames_ = 0;
  std::size_t lastItemCount_ = 0;
};

}  // namespace tf
