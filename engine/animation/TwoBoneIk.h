#pragma once
// Two-bone inverse kinematics in the plane: the directions an upper and a lower bone must take
// so that the tip of the lower one lands on a target.
#include "engine/math/Vec2.h"

namespace tf {

class TwoBoneIk {
 public:
  struct Pose {
    float upper;   // world direction of the upper bone, degrees from +x
    float lower;   // world direction of the lower bone
    bool reached;  // false: the target is out of reach and the limb points straight at it
  };

  // The joint bends counter-clockwise of the root-to-target line, clockwise when flip.
  static Pose solve(Vec2 root, float upperLength, float lowerLength, Vec2 target, bool flip);
};

}  // namespace tf
