#pragma once
#include "engine/ui/PointerEvent.h"

namespace tf {

// A component that wants presses and taps on its widget or the widgets below it. A click is
// a release over the same handler that got the press, unless a drag took the finger over.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace tf
