/*
 * Orders a frame's items with a stable sort, so those with equal keys keep the order they were
 * added in.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

namespace tf {

void RenderList::sort() {
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    return a.sortingOrder < b.sortingOrder;
  });
}

}  // namespace tf
