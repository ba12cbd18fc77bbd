#pragma once
// A row of OtherItems/ItemEffects: the effect name the consumable's effect template applies.
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

struct ItemEffectRecord {
  int Index = -1;
  std::string Effect;

  void reflect(Reflector& r) {
    r.field("Index", Index);
    r.field("Effect", Effect);
  }
};

}  // namespace tf
