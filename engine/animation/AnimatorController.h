#pragma once
// An animator controller asset: parameters with defaults, clips, and the states and
// transitions between them. Immutable once loaded and shared by every animator that plays it.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct AnimatorController {
  std::string path;  // the asset path, for messages
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's own
  int defaultState = 0;

  int parameterIndex(std::string_view name) const;  // -1 when there is none
  int stateIndex(std::string_view name) const;
  int clipIndex(std::string_view name) const;
};

}  // namespace tf
