#pragma once
// A hunt with the real hunter, defenceless and without a refill, for hazards made from their
// templates to hit.
#include "tests/game/monsters/DamageHunt.h"

#include <string>

namespace tf::test {

struct HazardScene : DamageHunt {
  explicit HazardScene(const std::string& name) : DamageHunt(name) {}

  void SetUp() override {
    DamageHunt::SetUp();
    if (HasFatalFailure()) return;
    p->stats().recoverablePercent = 0;
    p->setDefenceAttibute({0, 0, 0, 0, 0, 0, 0});
  }
};

}  // namespace tf::test
