#pragma once

namespace tf {

// The value of one animator parameter; the parameter's type says which member counts.
struct ParameterValue {
  bool flag = false;  // bool and trigger
  int integer = 0;
  float number = 0;
};

}  // namespace tf
