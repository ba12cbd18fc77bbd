/*
 * Binds the tile's four integers to the names that scene data uses for them.
 */
#include "game/hub/ItemUi.h"

#include "engine/reflect/Reflector.h"

namespace tf {

void ItemUi::reflect(Reflector& r) {
  r.field("IndexInOwned", IndexInOwned);
  r.field("IndexOfItem", IndexOfItem);
  r.field("itemType", itemType);
  r.field("ItemAmount", ItemAmount);
}

}  // namespace tf
