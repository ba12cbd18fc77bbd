/*
 * Resets a card's tracker so its requirements can be checked afresh.
 */
#include "game/hub/craftMaterialFullfilled.h"

namespace tf {

void craftMaterialFullfilled::clearPreviouCache() {
  ableToCraft = true;
  shakeList.clear();
  materialsConsumed.clear();
}

}  // namespace tf
