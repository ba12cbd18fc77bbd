#pragma once
#include "engine/animation/AnimatorCondition.h"

#include <optional>
#include <vector>

namespace tf {

struct AnimatorTransition {
  int to = 0;                                 // state index
  std::vector<AnimatorCondition> conditions;  // all must hold
  // Normalized time of the source state from which the transition may be taken; below 1 on a
  // looping clip it comes round again on every loop.
  std::optional<float> exitTime;
};

}  // namespace tf
