#pragma once
// The fixture of suites that fight in a hunt: a damage phone booted to the hub, then hunting the
// practice dummy with the hunter standing at x, and the hunter at hand.
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <string>

namespace tf::test {

struct DamageHunt : ::testing::Test {
  DamagePhone phone;
  PlayerState* p = nullptr;

  explicit DamageHunt(const std::string& name, float x = 0) : phone{name}, x_(x) {}

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.hunt(x_);
    p = phone.player();
  }
  // A hazard or effect from its template at a place.
  GameObject& make(const std::string& path, Vec3 at, GameObject* parent = nullptr) {
    GameObject& go = phone.engine.assets().load<Prefab>(path)->instantiate(phone.engine.scene(), parent);
    go.transform().setPosition(at);
    return go;
  }
  void frames(int n) { phone.engine.runFrames(n); }
  double now() { return phone.engine.time().frameTime(); }

 private:
  float x_;
};

}  // namespace tf::test
