/*
 * Tests one transition condition against a parameter value, with the parameter's type choosing the
 * comparison.
 */
#include "engine/animation/AnimatorCondition.h"

namespace tf {

bool AnimatorCondition::holds(ParameterType type, const ParameterValue& v) const {
  switch (type) {
    case ParameterType::Trigger: return v.flag;
    case ParameterType::Bool: return v.flag == threshold.flag;
    case ParameterType::Int:
      if (mode == ConditionMode::Greater) return v.integer > threshold.integer;
      if (mode == ConditionMode::Less) return v.integer < threshold.integer;
      return v.integer == threshold.integer;
    case ParameterType::Float:
      // Mode counts only for numbers; here everything but Greater means less than, so equal floats
      // fail either way.
      return mode == ConditionMode::Greater ? v.number > threshold.number : v.number < threshold.number;
  }
  return false;
}

}  // namespace tf
