#pragma once
// Where touches come from: the platform window, a scripted timeline, or nothing. Backends
// implement this one interface; Input does the bookkeeping of phases.
#include "engine/input/DesktopInput.h"
#include "engine/input/TouchEvent.h"
#include "engine/math/Vec2.h"

#include <optional>
#include <vector>

namespace tf {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends, in time order, the events due by `now` (seconds since the source was attached)
  // that have not been handed out yet.
  virtual void poll(double now, std::vector<TouchEvent>& out) = 0;
  // The screen in pixels, when the source knows it.
  virtual std::optional<Vec2> screenSize() const { return std::nullopt; }
  // Adds the wheel turns and back presses since the last call (a window's; none by default).
  virtual void pollDesktop(DesktopInput&) {}
  // A text field took the keyboard (its place on the screen) or let it go (none): a window
  // starts or stops sending typing, a phone shows or hides its on-screen keyboard.
  virtual void textInput(std::optional<TextInputArea>) {}
};

}  // namespace tf
