#pragma once
// Desktop keys that stand in for the touch gestures, as fingers the touch controls read like
// any other. A walk key holds a finger in the walking zone on its side of the screen (the
// inner quarter); with the dash key the finger slides to the outer quarter. Roll and jump tap
// twice, in the lower or the upper half.
#include "engine/input/TouchEvent.h"
#include "engine/math/Vec2.h"

#include <deque>
#include <optional>
#include <vector>

namespace tf {

class KeyGestures {
 public:
  enum class Key { Left, Right, Dash, Roll, Jump };

  // Far above any real finger or the mouse (finger 0).
  static constexpr int kWalkFinger = 1000;
  static constexpr int kFirstTapFinger = 1001, kSecondTapFinger = 1002;
  // A walking finger stays put and down at least this long, past the touch controls' tap
  // limit: a short press still walks a step, and never reads as a tap or a swipe.
  static constexpr double kSettle = 0.25;

  void press(Key key);
  void release(Key key);
  // Appends what the keys did since the last poll, for a screen of `screen` pixels.
  void poll(double now, Vec2 screen, std::vector<TouchEvent>& out);

 private:
  std::optional<Vec2> walkTarget(Vec2 screen) const;
  void queueDoubleTap(float heightFraction);

  bool left_ = false, right_ = false, dash_ = false;
  int lastDirection_ = 0;  // the walk key pressed last wins while both are held
  std::optional<Vec2> walkAt_;
  double walkSince_ = 0;
  // One entry per poll: a finger to tap then, at a height in screen fractions.
  struct TapStep {
    int finger = 0;  // 0: nothing this poll
    float height = 0;
  };
  std::deque<TapStep> taps_;
};

}  // namespace tf
