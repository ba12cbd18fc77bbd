/*
 * Holds one bait record, with reflect binding each member to a field of the same spelling.
 */
#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

struct BaitInfo {
  int Index = 0;
  int Price = 0;
  std::string Name;
  std::string Description;

  void reflect(Reflector& r) {
    r.field("Index", Index);
    r.field("Price", Price);
    r.field("Name", Name);
    r.field("Description", Description);
  }
};

}  // namespace tf
