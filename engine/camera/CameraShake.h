#pragma once
// The impulses shaking the cameras of one engine. The offset is a function of game time, so
// it freezes with the time scale and repeats exactly in a replayed run.
#include "engine/camera/CameraImpulse.h"

#include <vector>

namespace tf {

class Engine;

class CameraShake {
 public:
  static CameraShake& of(Engine& engine);

  void add(const CameraImpulse& impulse);
  Vec2 offset(double now) const;
  bool shaking(double now) const;

 private:
  std::vector<CameraImpulse> impulses_;
};

}  // namespace tf
