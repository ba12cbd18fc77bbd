#pragma once
// The equipment, consumable and bait catalogues of one language, as the home screen keeps them.
#include "game/data/ArmorInfo.h"
#include "game/data/BaitInfo.h"
#include "game/data/ConsumableInfo.h"
#include "game/data/WeaponInfo.h"

#include <vector>

namespace tf {

class Assets;

struct CatalogueSet {
  std::vector<ArmorInfo> armorInfo;
  std::vector<WeaponInfo> weaponInfo;
  std::vector<ConsumableInfo> consumableInfos;
  std::vector<BaitInfo> baitInfos;

  static CatalogueSet load(Assets& assets, int languageIndex);
};

}  // namespace tf
