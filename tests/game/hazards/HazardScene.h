#pragma once
// A hunt with the real hunter, defenceless and without a refill, for hazards made from their
// templates to hit.
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <string>

namespace tf::test {

struct HazardScene : ::testing::Test {
  DamagePhone phone;
  PlayerState* p = nullptr;

  explicit HazardScene(const std::string& name) : phone{name} {}

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.hunt(0);
    p = phone.player();
    p->recoverablePercent = 0;
    p->setDefenceAttibute({0, 0, 0, 0, 0, 0, 0});
  }
  GameObject& make(const std::string& path, Vec3 at, GameObject* parent = nullptr) {
    GameObject& go = phone.engine.assets().load<Prefab>(path)->instantiate(phone.engine.scene(), parent);
    go.transform().setPosition(at);
    return go;
  }
  void frames(int n) { phone.engine.runFrames(n); }
  double now() { return phone.engine.time().frameTime(); }
};

}  // namespace tf::test
