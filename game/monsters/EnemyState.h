#pragma once
// Every monster's vitals. So far what the hunt flow reads (full and remaining hit points, the
// portrait and whether it is a target of this hunt) and the removal at the end of a hunt.
#include "engine/net/NetworkedComponent.h"

#include <memory>

namespace tf {

class Sprite;

class EnemyState : public net::NetworkedComponent {
 public:
  int hp = 0;                              // full hit points
  std::shared_ptr<const Sprite> enemy;     // the portrait, also the key of the monster kind
  net::Replicated<float> remainHp{*this};  // bit 0
  bool isTargetForTHisHunt = false;

  void reflect(Reflector& r) override;

  // Gone at once, without rewards (a hunt being torn down).
  void instantDeath();
  // The host destroys the object; the network removes it everywhere else.
  void destroyEnemy();
};

}  // namespace tf
