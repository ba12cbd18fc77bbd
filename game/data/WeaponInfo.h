#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

// One bow of the weapon catalogue.
struct WeaponInfo {
  int Index = 0;
  std::string Material;
  std::string Attack;
  std::string Max;

  void reflect(Reflector& r) {
    r.field("Index", Index);
    r.field("Material", Material);
    r.field("Attack", Attack);
    r.field("Max", Max);
  }
};

}  // namespace tf
