#pragma once
// Scripted fingers that a test adds to as it goes; fingers already down stay down. Wheel turns
// and the back key come at the next frame, and so does typing while a field holds the keyboard.
#include "engine/input/InputSource.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tf::test {

class LiveTouches final : public InputSource {
 public:
  explicit LiveTouches(Vec2 screen) : screen_(screen) {}

  void poll(double now, std::vector<TouchEvent>& out) override {
    now_ = now;
    std::stable_sort(queued_.begin(), queued_.end(),
                     [](const TouchEvent& a, const TouchEvent& b) { return a.time < b.time; });
    std::size_t n = 0;
    while (n < queued_.size() && queued_[n].time <= now) out.push_back(queued_[n++]);
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  std::optional<Vec2> screenSize() const override { return screen_; }
  void pollDesktop(DesktopInput& out) override {
    out.wheel.insert(out.wheel.end(), desktop_.wheel.begin(), desktop_.wheel.end());
    out.back = out.back || desktop_.back;
    out.typing.insert(out.typing.end(), desktop_.typing.begin(), desktop_.typing.end());
    desktop_ = {};
  }
  void textInput(std::optional<TextInputArea> area) override { keyboard_ = area; }
  void turnWheel(WheelTurn turn) { desktop_.wheel.push_back(turn); }
  void pressBack() { desktop_.back = true; }
  // Typing reaches a field only while one holds the keyboard, as on a phone.
  bool keyboardShown() const { return keyboard_.has_value(); }
  void type(const std::string& text) {
    if (keyboard_) desktop_.typing.push_back({TextEdit::Kind::Insert, text});
  }
  void pressKey(TextEdit::Kind kind) {
    if (keyboard_) desktop_.typing.push_back({kind, {}});
  }
  // More touches; their times count from now.
  void add(std::vector<TouchEvent> events) {
    for (TouchEvent& e : events) {
      e.time += now_;
      queued_.push_back(e);
    }
  }

 private:
  Vec2 screen_;
  double now_ = 0;
  std::vector<TouchEvent> queued_;
  DesktopInput desktop_;
  std::optional<TextInputArea> keyboard_;
};

}  // namespace tf::test
