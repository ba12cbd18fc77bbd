/*
 * Pairs a member's name with the kind of value it holds.
 */
#pragma once
#include "engine/serial/nrbf/MemberKind.h"

#include <string>

namespace tf::nrbf {

struct MemberShape {
  std::string name;
  MemberKind kind;
};

}  // namespace tf::nrbf
