#pragma once
// A row of OtherItems/MaterialInfo: a material index, its name and the monster that drops it.
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

struct MaterialRecord {
  int Index = -1;
  std::string Name;
  int Monster = -1;

  void reflect(Reflector& r) {
    r.field("Index", Index);
    r.field("Name", Name);
    r.field("Monster", Monster);
  }
};

}  // namespace tf
