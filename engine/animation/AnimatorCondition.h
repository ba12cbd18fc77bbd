#pragma once
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/ParameterValue.h"

namespace tf {

// One test on a parameter that a transition needs. Set: the trigger is up.
enum class ConditionMode { Set, Equals, Greater, Less };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::Set;
  ParameterValue threshold;  // read as the parameter's type

  bool holds(ParameterType type, const ParameterValue& v) const;
};

}  // namespace tf
