#pragma once
#include "engine/ui/PointerEvent.h"

namespace tf {

// A component that wants drags that start on its widget or the widgets below it. Each onDrag
// carries the movement since the previous drag event in pixels; the first one the movement
// since the press, so the deltas add up to the whole way the finger went.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent& event) = 0;
  virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace tf
