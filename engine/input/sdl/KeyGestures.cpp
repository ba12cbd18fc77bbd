#include "engine/input/sdl/KeyGestures.h"

namespace tf {

void KeyGestures::press(Key key) {
  switch (key) {
    case Key::Left:
      left_ = true;
      lastDirection_ = -1;
      break;
    case Key::Right:
      right_ = true;
      lastDirection_ = 1;
      break;
    case Key::Dash: dash_ = true; break;
    case Key::Roll: queueDoubleTap(0.25f); break;
    case Key::Jump: queueDoubleTap(0.75f); break;
  }
}

void KeyGestures::release(Key key) {
  switch (key) {
    case Key::Left:
      left_ = false;
      if (lastDirection_ < 0) lastDirection_ = right_ ? 1 : 0;
      break;
    case Key::Right:
      right_ = false;
      if (lastDirection_ > 0) lastDirection_ = left_ ? -1 : 0;
      break;
    case Key::Dash: dash_ = false; break;
    case Key::Roll:
    case Key::Jump: break;
  }
}

void KeyGestures::queueDoubleTap(float height) {
  // The first tap goes down and up in one poll (the frame reports it as began, then ended);
  // the second comes down once the first has been seen to end.
  taps_.push_back({kFirstTapFinger, height});
  taps_.push_back({});
  taps_.push_back({kSecondTapFinger, height});
  taps_.push_back({});
}

std::optional<Vec2> KeyGestures::walkTarget(Vec2 screen) const {
  if (lastDirection_ == 0) return std::nullopt;
  // Zone centres: dash left 1/8, walk left 3/8, walk right 5/8, dash right 7/8 of the width.
  const float x = lastDirection_ < 0 ? (dash_ ? 0.125f : 0.375f) : (dash_ ? 0.875f : 0.625f);
  return Vec2{x * screen.x, 0.25f * screen.y};
}

void KeyGestures::poll(double now, Vec2 screen, std::vector<TouchEvent>& out) {
  const std::optional<Vec2> target = walkTarget(screen);
  const bool settled = now - walkSince_ >= kSettle;
  if (!walkAt_ && target) {
    walkAt_ = target;
    walkSince_ = now;
    out.push_back({now, kWalkFinger, TouchPhase::Began, *target});
  } else if (walkAt_ && settled && !target) {
    out.push_back({now, kWalkFinger, TouchPhase::Ended, *walkAt_});
    walkAt_.reset();
  } else if (walkAt_ && settled && *target != *walkAt_) {
    walkAt_ = target;
    out.push_back({now, kWalkFinger, TouchPhase::Moved, *target});
  }

  if (taps_.empty()) return;
  const TapStep step = taps_.front();
  taps_.pop_front();
  if (step.finger == 0) return;
  const Vec2 at{0.5f * screen.x, step.height * screen.y};
  out.push_back({now, step.finger, TouchPhase::Began, at});
  out.push_back({now, step.finger, TouchPhase::Ended, at});
}

}  // namespace tf
