#pragma once
#include "engine/animation/AnimatorTransition.h"

#include <string>
#include <vector>

namespace tf {

struct AnimatorState {
  std::string name;
  int clip = 0;  // index into the controller's clips
  float speed = 1;
  std::vector<AnimatorTransition> transitions;  // out of this state, in priority order
};

}  // namespace tf
