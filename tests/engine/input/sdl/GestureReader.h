#pragma once
// A reader of the touch controls' gestures, to check that what the window's fingers, mouse
// and keys produce reads as the gesture they stand for: a touch still for 0.2 s walks (its x
// picks the code), one that moves 2 % of the screen within 0.2 s draws the bow, a short still
// touch is a tap, and a touch that begins within 0.2 s of a tap rolls (lower half) or jumps
// (upper half).
#include "engine/input/Input.h"

#include <map>
#include <string>
#include <vector>

namespace tf {

class GestureReader {
 public:
  static constexpr float kTapTime = 0.2f;
  static constexpr float kStill = 0.02f;

  // Reads one frame of touches; dt is the frame's time.
  void read(const Input& in, float dt);

  int walkCode() const { return walkCode_; }
  const std::vector<std::string>& gestures() const { return gestures_; }  // "roll", "jump", "draw"

 private:
  struct Pending {
    float elapsed = 0;
    Vec2 start;
  };
  int zoneCode(float x, float width) const;

  std::map<int, Pending> pending_;
  int walkFinger_ = -1, aimFinger_ = -1;
  int walkCode_ = 0;
  float doubleTapLeft_ = 0;
  std::vector<std::string> gestures_;
};

inline int GestureReader::zoneCode(float x, float w) const {
  if (x < w / 4) return -2;
  if (x <= w / 2) return -1;
  if (x > w * 3 / 4) return 2;
  return 1;
}

inline void GestureReader::read(const Input& in, float dt) {
  const float tapWindow = doubleTapLeft_;
  doubleTapLeft_ -= dt;
  for (const Touch& t : in.touches()) {
    if (t.phase == TouchPhase::Began) {
      if (tapWindow > 0) {
        gestures_.push_back(t.position.y > in.screenHeight() / 2 ? "jump" : "roll");
        doubleTapLeft_ = 0;
      } else {
        pending_[t.fingerId] = {0, t.position};
      }
      continue;
    }
    if (auto p = pending_.find(t.fingerId); p != pending_.end()) {
      p->second.elapsed += dt;
      const float d = Vec2::distance(in.toViewport(p->second.start), in.toViewport(t.position));
      if (isFinished(t.phase) && p->second.elapsed < kTapTime) {
        if (d > kStill) {
          gestures_.push_back("draw");
          aimFinger_ = t.fingerId;
        } else {
          doubleTapLeft_ = kTapTime;
        }
        pending_.erase(p);
      } else if (p->second.elapsed >= kTapTime) {
        if (d < kStill) {
          walkFinger_ = t.fingerId;
        } else {
          gestures_.push_back("draw");
          aimFinger_ = t.fingerId;
        }
        pending_.erase(p);
      } else {
        continue;
      }
    }
    if (t.fingerId == walkFinger_) {
      walkCode_ = isFinished(t.phase) ? 0 : zoneCode(t.position.x, in.screenWidth());
      if (isFinished(t.phase)) walkFinger_ = -1;
    }
    if (t.fingerId == aimFinger_ && isFinished(t.phase)) aimFinger_ = -1;
  }
}

}  // namespace tf
