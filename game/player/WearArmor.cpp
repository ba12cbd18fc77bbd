/*
 * Registers the colours and bone codes by name, so assets can fill them.
 */
#include "game/player/WearArmor.h"

#include "engine/reflect/Reflector.h"

namespace tf {

void WearArmor::reflect(Reflector& r) {
  r.field("color1", color1);
  r.field("color2", color2);
  r.field("color3", color3);
  r.field("bones", bones);
}

}  // namespace tf
