/*
 * Fills the four catalogue lists of one language, each from the file that CataloguePaths builds
 * for L; the set is returned whole, so an exception from a load hands over no half-filled one.
 */
#include "game/data/CatalogueSet.h"

#include "game/data/Catalogue.h"
#include "game/data/CataloguePaths.h"

namespace tf {

CatalogueSet CatalogueSet::load(Assets& assets, int L) {
  CatalogueSet s;
  s.armorInfo = Catalogue::load<ArmorInfo>(assets, CataloguePaths::armorInfo(L));
  s.weaponInfo = Catalogue::load<WeaponInfo>(assets, CataloguePaths::weaponInfo(L));
  s.consumableInfos = Catalogue::load<ConsumableInfo>(assets, CataloguePaths::consumableInfo(L));
  s.baitInfos = Catalogue::load<BaitInfo>(assets, CataloguePaths::baitInfo(L));
  return s;
}

}  // namespace tf
