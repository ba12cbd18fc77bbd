#pragma once
// A consumable's effect object, one template per consumable index. The item bar makes it under
// the player and applies it; afterwards it removes itself after its effect's time: potions,
// the antidote, the energy juice, the three timed drinks and the three coatings.
#include "engine/scene/Component.h"

#include <string>

namespace tf {

class PlayerState;

class itemUsage : public Component {
 public:
  std::string effect;  // the effect name

  void reflect(Reflector& r) override;
  void doEffect(PlayerState& player);
};

}  // namespace tf
