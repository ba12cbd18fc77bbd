// The flying big monsters on the headless engine, over the maps' ground line: a flight takes off,
// cruises ahead and glides down through the flight cues its animations call, the dive drops on
// the hunter from above and hurts it, and arrows reach the monster in the air.
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "engine/log/LogCapture.h"
#include "game/monsters/BigMonsterAttacker.h"
#include "game/monsters/EnemyState.h"
#include "game/player/PlayerVitals.h"
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tf::test {
namespace {

constexpr float kGround = -3.5f;  // the maps' ground line, which the flight heights are set over

struct Flyer {
  const char* name;
  float cruise;  // height of its flight over the ground
};

std::string prefab(const Flyer& f) { return std::string("Monsters/Big/") + f.name; }

class BigFlyer : public ::testing::TestWithParam<Flyer> {
 protected:
  DamagePhone phone{"flyer"};
  log::LogCapture capture;

  void SetUp() override {
    phone.network->registerPrefab(phone.engine.assets().load<Prefab>(prefab(GetParam())));
    phone.ground->transform().setPosition({0, kGround - 0.5f, 0});
    ASSERT_TRUE(phone.boot());
    phone.hunt(-6);
  }
  void TearDown() override {
    for (const log::Entry& e : capture.entries()) EXPECT_LT(e.level, log::Level::Error) << e.text;
  }
  void seconds(float s) { phone.engine.runFrames(static_cast<int>(std::ceil(s * 60))); }

  // On the host: the flyer standing on the ground at x, facing left, making no decisions of its
  // own, so that a test gives the orders.
  BigMonsterAttacker& spawn(float x) {
    GameObject& go = phone.network->instantiate(*phone.network->findPrefab(prefab(GetParam())));
    go.transform().setPosition({x, kGround, 0});
    auto& m = *go.getComponent<BigMonsterAttacker>();
    m.controller->Flip();
    m.autoStub = true;
    phone.network->spawn(go);
    seconds(0.5f);
    return m;
  }
  static bool word(BigMonsterAttacker& m, const char* w) { return m.getComponent<Animator>()->getBool(w); }
  static float height(BigMonsterAttacker& m) { return m.transform().position().y - kGround; }
};

TEST_P(BigFlyer, AFlightTakesOffCruisesAheadAndGlidesDownAndTheRunFliesFaster) {
  const Flyer& f = GetParam();
  float covered[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    BigMonsterAttacker& m = spawn(8);
    EXPECT_TRUE(m.flyingMonster);
    EXPECT_EQ(m.actionWords[0], "Fly");
    ASSERT_LT(height(m), 0.1f);
    const float x0 = m.transform().position().x;
    m.getComponent<Animator>()->setBool(run ? "Run" : "Fly", true);
    seconds(0.2f);
    EXPECT_FALSE(word(m, "Flying")) << "still taking off";
    EXPECT_GT(height(m), 0.15f);
    seconds(1.3f);
    EXPECT_TRUE(word(m, "Flying"));
    EXPECT_GT(height(m), f.cruise * (run ? 0.7f : 1.0f) * 0.6f);
    covered[run] = x0 - m.transform().position().x;  // facing left: ahead is -x
    EXPECT_GT(covered[run], 1.0f);
    seconds(4.5f);  // the rest of the flight, then the landing
    EXPECT_LT(height(m), 0.1f) << "back on the ground";
    EXPECT_FALSE(word(m, "Flying"));
    EXPECT_FALSE(word(m, "Fly"));
    EXPECT_FALSE(word(m, "Run"));
    EXPECT_TRUE(m.canPerformMovment[BigMonsterAttacker::kMove]);
    EXPECT_TRUE(m.canPerformMovment[BigMonsterAttacker::kRun]);
    phone.engine.scene().destroy(m.gameObject());
    seconds(0.1f);
  }
  EXPECT_GT(covered[1], covered[0]);
}

TEST_P(BigFlyer, TheDiveHangsOverTheHunterAndDropsOnIt) {
  BigMonsterAttacker& m = spawn(4);
  PlayerState& hunter = *phone.player();
  m.targetedPlayer = &hunter.transform();
  const int hp = hunter.vitals().HP;
  m.canAttack[2] = false;                                      // as the host's choice of the attack leaves it
  m.getComponent<Animator>()->setBool("NormalAttack2", true);  // every flyer's dive
  seconds(0.95f);
  // Up in the air, the hunter just ahead of its feet, under its body.
  EXPECT_GT(height(m), 1.5f);
  EXPECT_NEAR(m.transform().position().x, hunter.transform().position().x + 0.9f, 0.05f);
  EXPECT_EQ(hunter.vitals().HP, hp) << "nothing lands before the drop";
  seconds(2.2f);
  EXPECT_LT(height(m), 0.1f);
  EXPECT_LT(hunter.vitals().HP, hp);
  EXPECT_FALSE(word(m, "NormalAttack2"));
  EXPECT_FALSE(m.canAttack[2]);
  seconds(8);
  EXPECT_TRUE(m.canAttack[2]) << "restarted by its animation, after its rest";
}

// Its shadow shows where it will fall for the rest of the wind-up: a hunter who leaves the spot
// then is not hit.
TEST_P(BigFlyer, AHunterWhoLeavesTheMarkedSpotDuringTheWindUpIsNotHit) {
  BigMonsterAttacker& m = spawn(4);
  PlayerState& hunter = *phone.player();
  m.targetedPlayer = &hunter.transform();
  const int hp = hunter.vitals().HP;
  m.getComponent<Animator>()->setBool("NormalAttack2", true);
  seconds(0.95f);
  const Vec3 spot = m.gameObject().find("Shadow")->transform().position();
  EXPECT_NEAR(spot.x, m.transform().position().x, 0.05f);  // the shadow stays on the ground under it
  EXPECT_LT(spot.y, kGround + 0.1f);
  const Vec3 at = hunter.transform().position();
  hunter.transform().setPosition({at.x - 4, at.y, at.z});
  seconds(2.2f);
  EXPECT_LT(height(m), 0.1f);
  EXPECT_EQ(hunter.vitals().HP, hp);
}

TEST_P(BigFlyer, AnArrowReachesItInTheAir) {
  BigMonsterAttacker& m = spawn(6);
  m.getComponent<Animator>()->setBool("Fly", true);
  seconds(1.4f);
  ASSERT_GT(height(m), 1.0f);
  EnemyState& state = *m.state;
  const float before = state.remainHp.get();
  const Vec3 body = m.gameObject().find("Picture/Body")->transform().position();
  phone.loose(*phone.player(), DamagePhone::aimFrom(body, 4, 30), 30, true);
  seconds(0.4f);
  EXPECT_LT(state.remainHp.get(), before);
}

INSTANTIATE_TEST_SUITE_P(Roster, BigFlyer,
                         ::testing::Values(Flyer{"Hollowwing", 2.6f}, Flyer{"Pyrewing", 3.0f},
                                           Flyer{"Whitegale", 3.0f}),
                         [](const ::testing::TestParamInfo<Flyer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf::test
