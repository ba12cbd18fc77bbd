#pragma once
#include "engine/animation/ParameterValue.h"

#include <string>

namespace tf {

// A trigger is a bool that the transition using it clears again.
enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  ParameterValue defaultValue;
};

}  // namespace tf
