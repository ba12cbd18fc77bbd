/*
 * Holds one consumable's record and binds its five members to the catalogue's JSON keys, whose
 * spelling and capitals the strings in reflect must follow.
 */
#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

struct ConsumableInfo {
  int Index = 0;
  int Price = 0;
  std::string Name;
  std::string Effect;
  std::string Material;

  void reflect(Reflector& r) {
    r.field("Index", Index);
    r.field("Price", Price);
    r.field("Name", Name);
    r.field("Effect", Effect);
    r.field("Material", Material);
  }
};

}  // namespace tf
