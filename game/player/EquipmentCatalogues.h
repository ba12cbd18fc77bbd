#pragma once
// The armour and bow catalogues of the profile's language, as the home hub holds them; the
// players' statistics are computed from them.
#include "game/data/ArmorInfo.h"
#include "game/data/WeaponInfo.h"

#include <vector>

namespace tf {

class EquipmentCatalogues {
 public:
  virtual ~EquipmentCatalogues() = default;
  virtual const std::vector<ArmorInfo>& armorCatalogue() const = 0;
  virtual const std::vector<WeaponInfo>& weaponCatalogue() const = 0;
};

}  // namespace tf
