#pragma once
#include "engine/animation/Curve.h"
#include "engine/math/Vec3.h"

#include <string>

namespace tf {

class Transform;

// The keyed local pose of one bone, a child object named by its path from the animated object
// ("" is the object itself). Channels without keys leave the bone's value alone.
struct BoneTrack {
  std::string path;
  Curve<Vec3> position;
  Curve<float> rotation;  // degrees about z
  Curve<Vec3> scale;

  void apply(Transform& bone, float t) const;
};

}  // namespace tf
