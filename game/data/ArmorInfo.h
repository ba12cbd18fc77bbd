/*
 * Holds a record whose members reflect binds to fields of the same spelling; apart from Index the
 * values stay text, and nothing is parsed here.
 */
#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

// One armour set of the armour catalogue.
struct ArmorInfo {
  int Index = 0;
  std::string Material;
  std::string Defence;
  std::string SpecialName;
  std::string SpecialEffect;
  std::string Max;

  void reflect(Reflector& r) {
    r.field("Index", Index);
    r.field("Material", Material);
    r.field("Defence", Defence);
    r.field("SpecialName", SpecialName);
    r.field("SpecialEffect", SpecialEffect);
    r.field("Max", Max);
  }
};

}  // namespace tf
