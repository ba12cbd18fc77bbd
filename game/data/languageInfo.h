/*
 * Six numbered interface texts for one language, which reflect() ties to keys of the same
 * spelling, so renaming a key loses its text.
 */
#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

struct languageInfo {
  std::string Ingame1, Ingame2, Ingame3, Ingame4, Ingame5, Ingame6;

  void reflect(Reflector& r) {
    r.field("Ingame1", Ingame1);
    r.field("Ingame2", Ingame2);
    r.field("Ingame3", Ingame3);
    r.field("Ingame4", Ingame4);
    r.field("Ingame5", Ingame5);
    r.field("Ingame6", Ingame6);
  }
};

}  // namespace tf
