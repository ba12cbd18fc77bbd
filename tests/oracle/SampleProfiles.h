#pragma once
// Profiles in the oracle's PlayerData shape for the save-format tests and benchmark: the new
// profile, a large one, and a table of cases that stress the format (absent and non-ASCII
// strings, list lengths around the capacity steps, nulls in string lists, shared strings).
#include "engine/serial/nrbf/MemberValue.h"

#include <string>
#include <vector>

namespace tf {

class SampleProfiles {
 public:
  using Values = std::vector<nrbf::MemberValue>;
  struct Named {
    std::string name;
    Values values;
  };

  static Values newProfile();
  static Values large();
  static std::vector<Named> table();

  // Equal member by member, floats compared by their bits (so NaN equals itself).
  static bool same(const Values& a, const Values& b);
};

}  // namespace tf
