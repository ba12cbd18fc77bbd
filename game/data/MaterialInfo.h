#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

// A material's name in one language, by material index.
struct MaterialInfo {
  int Index = 0;
  std::string Name;

  void reflect(Reflector& r) {
    r.field("Index", Index);
    r.field("Name", Name);
  }
};

}  // namespace tf
