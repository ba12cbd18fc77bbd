#pragma once
// The eight values a player's owner sends to the host every frame.
#include "engine/math/Vec3.h"

namespace tf {

struct TouchSample {
  int movement = 0;
  int doubleTap = 0;
  int attack = 0;
  float aimAngle = 0;
  float pull = 0;
  Vec3 position;
  int status = 0;
  bool dead = false;

  bool operator==(const TouchSample&) const = default;
};

}  // namespace tf
