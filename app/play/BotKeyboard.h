#pragma once
// The whole-game bot's keyboard: what it types waits until the game asks for typing (a text
// field took the focus) and then goes to the game one key a frame, the way a window hands over
// a keyboard's typing, so a field is filled through the same pipeline a player's keys take.
#include "engine/input/DesktopInput.h"

#include <deque>
#include <optional>
#include <string>

namespace tf::app {

class BotKeyboard {
 public:
  // Each character of `text` (UTF-8) as a key of its own.
  void type(const std::string& text);
  // Backspace `times` times.
  void erase(int times);
  bool busy() const { return !keys_.empty(); }
  // The game wants typing (a field's place on the screen) or no longer: keys not yet handed
  // over then go nowhere, as on a keyboard with no field to type in.
  void shown(std::optional<TextInputArea> area);
  bool up() const { return shown_; }
  // The next key, while the game wants typing.
  void deliver(DesktopInput& out);

 private:
  std::deque<TextEdit> keys_;
  bool shown_ = false;
};

}  // namespace tf::app
