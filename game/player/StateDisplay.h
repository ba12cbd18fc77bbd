#pragma once
// The equipment info panel of the equipment menu: the armour's defences and set bonus, and
// the bow's damages, at their upgrade levels, each element with its icon. Children of
// defenceInfo: 0 base defence, 1-5 element rows, 6 the set-bonus label; of attackInfo: 0 base
// damage, 1-2 element rows. A row shows its icon on itself and its value in its first child.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace tf {

class Sprite;
struct ArmorInfo;
struct WeaponInfo;

class StateDisplay : public Component {
 public:
  Ref<Transform> defenceInfo, attackInfo;
  std::vector<std::shared_ptr<const Sprite>> icons;  // 0-5 defence F I T P A D, 6-11 attack

  void reflect(Reflector& r) override;

  // A level of -1 leaves that half as it is.
  void setInfo(const ArmorInfo& armorInfo, const WeaponInfo& weaponInfo, int armorLevel, int weaponLevel);
};

}  // namespace tf
