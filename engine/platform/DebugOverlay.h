#pragma once
// A developer's readout over the frame, off until toggled: the last frame's real time, the
// fixed steps it ran, how many objects are alive, and what the network layer is doing.
#include "engine/camera/Rect.h"

#include <string>
#include <vector>

namespace tf {

class Engine;

class DebugOverlay {
 public:
  explicit DebugOverlay(Engine& engine);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  bool visible() const { return visible_; }
  void setVisible(bool on) { visible_ = on; }
  void toggle() { visible_ = !visible_; }

  // What it shows for the frame in progress, one entry per line.
  std::vector<std::string> lines() const;
  // Where on the screen it goes (pixels, bottom left origin).
  Rect box() const;

 private:
  std::string networkState() const;

  Engine& engine_;
  bool visible_ = false;
  int sampleHook_ = 0, contributor_ = 0;
  long long stepsAtLastFrame_ = 0;
  int stepsThisFrame_ = 0;
};

}  // namespace tf
