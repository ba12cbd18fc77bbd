#pragma once
// Everything visible in one frame, in drawing order: world items by sorting layer, then order
// in the layer, then the order they were gathered in; overlay items last.
#include "engine/render/DrawItem.h"
#include "engine/render/RenderView.h"

#include <optional>
#include <vector>

namespace tf {

struct RenderList {
  std::optional<RenderView> view;  // none without a camera
  std::vector<DrawItem> items;

  void sort();
};

}  // namespace tf
