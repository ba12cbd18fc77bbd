// The dummy's death, rewards and gauges on one phone, driven by real arrows.
#include "tests/game/monsters/DamageHunt.h"

#include "engine/animation/Animator.h"
#include "game/monsters/TrainingDummy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tf::test {
namespace {

struct DummyFight : DamageHunt {
  DummyFight() : DamageHunt("dummy-fight", -6) {}

  void SetUp() override {
    DamageHunt::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // next line could use a hunter that was never set.
    if (HasFatalFailure()) return;
    p->stats().critialChance = -10;  // exact numbers
  }

  // The tune parameter is a plain function pointer, so a lambda passed here cannot capture
  // anything.
  EnemyState& spawn(void (*tune)(EnemyState&) = nullptr) {
    EnemyState& m = phone.spawn(4, DamagePhone::kDummy, tune);
    phone.engine.runFrames(2);
    return m;
  }
  // For a shot from the right both the speed and the aiming offset change sign; flipping only one
  // would send the arrow away from the monster.
  ArrowMovement& shoot(EnemyState& m, const std::string& child, int poison = 0, bool fromRight = false) {
    const float speed = fromRight ? -25.0f : 25.0f;
    const Vec3 from = DamagePhone::aimFrom(DamagePhone::worldOf(m, child), fromRight ? -3.0f : 3.0f, speed);
    return phone.loose(*p, from, speed, true, 1, 0, [poison](ArrowMovement& a) { a.basePoisonDamage = poison; });
  }
  bool runUntil(const std::function<bool()>& done, int frames = 240) { return phone.engine.runUntil(done, frames); }
  static bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
};

TEST_F(DummyFight, HitsThatTakeItBelowZeroTogetherStartDeathOnceAndPayOnce) {
  EnemyState& dummy = spawn([](EnemyState& m) { m.Craftable = 7; });
  ASSERT_TRUE(dummy.isTargetForTHisHunt);
  // Each of the three hits (20, 30 and 10) is enough to kill on its own, so a death started per
  // hit would pay more than once.
  dummy.remainHp.set(10);
  // Without this the unlock check after the kill could pass on armor the hunter already had.
  ASSERT_FALSE(has(p->craftableArmor, 7));
  // Three arrows enter their zones in the same physics step, 20 + 30 + 10 against 10 hit points:
  // each starts the same way short of its zone's near edge.
  auto together = [&](const char* child, float halfWidth, bool fromRight) {
    // The start lies 2.6 units outside the zone's near edge whatever its width: 3.2 from the
    // torso's centre, 3.1 from the head's, 3.05 from the base's. At 25 units a second all three
    // need about 0.1 seconds.
    const float speed = fromRight ? -25.0f : 25.0f, dx = halfWidth + 2.6f;
    const Vec3 from = DamagePhone::aimFrom(DamagePhone::worldOf(dummy, child), fromRight ? -dx : dx, speed);
    phone.loose(*p, from, speed, true);
  };
  together("Body/Torso", 0.6f, false);
  together("Body/Head", 0.5f, false);
  // Shot from the right because the shield covers the base from the left and would deflect the
  // arrow.
  together("Body/Base", 0.45f, true);
  ASSERT_TRUE(runUntil([&] { return dummy.die; }));
  ASSERT_TRUE(runUntil([&] { return dummy.remainHp.get() <= -40; }));  // every command ran
  phone.engine.runFrames(5);
  IngameMenu& menu = phone.menu();
  EXPECT_EQ(menu.moneyReward, dummy.moneyReward);
  EXPECT_EQ(menu.materialGained.size(), static_cast<std::size_t>(dummy.NumItemToDrop));
  for (int m : menu.materialGained) EXPECT_TRUE(m == 0 || m == 1) << m;  // the table's materials
  EXPECT_EQ(menu.monsterNumnberHunted[0], 1);
  EXPECT_TRUE(menu.successPanel->gameObject().activeSelf());
  EXPECT_TRUE(has(p->craftableArmor, 7));
  EXPECT_TRUE(dummy.animator->getBool("Die"));
  // Death disables the zones, so later arrows fly on through, and lets go of the arrows already
  // stuck in them.
  for (const char* z : {"Head", "Torso", "Base"}) {
    EXPECT_TRUE(DamagePhone::zone(dummy, z).disable) << z;
    EXPECT_TRUE(DamagePhone::zone(dummy, z).arrows.empty()) << z;
  }
  // The death animation ends by removing it on the host.
  Ref<GameObject> body = &dummy.gameObject();
  ASSERT_TRUE(runUntil([&] { return !body; }, 180));
  // Compared with the literal reward, because the dummy reference no longer points at a living
  // object once the body is gone.
  EXPECT_EQ(menu.moneyReward, 5);
}

TEST_F(DummyFight, AMinionPaysButUnlocksNothingAndCountsForNoTarget) {
  EnemyState& minion = spawn([](EnemyState& m) {
    m.isMinon = true;
    m.Craftable = 7;
  });
  // The count is shared state outside the monster, so it has to be set before the kill; the
  // removal at the end then brings it from 1 back to 0.
  EnemyState::shared(phone.engine).amountMinonOnGround = 1;  // as the caller counted it in
  minion.remainHp.set(5);
  shoot(minion, "Body/Torso");
  ASSERT_TRUE(runUntil([&] { return minion.die; }));
  IngameMenu& menu = phone.menu();
  EXPECT_EQ(menu.moneyReward, 5);
  EXPECT_EQ(menu.materialGained.size(), 2u);
  EXPECT_EQ(menu.monsterNumnberHunted[0], 0);
  EXPECT_FALSE(menu.successPanel->gameObject().activeSelf());
  EXPECT_FALSE(has(p->craftableArmor, 7));
  EXPECT_FALSE(has(p->craftableWpn, 7));
  Ref<GameObject> body = &minion.gameObject();
  ASSERT_TRUE(runUntil([&] { return !body; }, 180));
  EXPECT_EQ(EnemyState::shared(phone.engine).amountMinonOnGround, 0);
}

TEST_F(DummyFight, RemovalCountsAMinionOnceAndInstantDeathPaysNothing) {
  EnemyState& minion = spawn([](EnemyState& m) { m.isMinon = true; });
  // Starting from 2 makes a double count visible: the two calls below must leave 1, while counting
  // both would leave 0.
  EnemyState::shared(phone.engine).amountMinonOnGround = 2;
  minion.destroyEnemy();
  minion.destroyEnemy();  // the same frame: the object is already going
  phone.engine.runFrames(1);
  EXPECT_EQ(EnemyState::shared(phone.engine).amountMinonOnGround, 1);

  EnemyState& dummy = spawn();
  ArrowMovement& stuck = shoot(dummy, "Body/Torso");
  ASSERT_TRUE(runUntil([&] { return !DamagePhone::zone(dummy, "Torso").arrows.empty(); }));
  Ref<GameObject> body = &dummy.gameObject();
  // Unlike a kill, this plays no death animation and the object is gone one frame later. The stuck
  // arrow must leave its zone first, or it would be destroyed along with its parent.
  dummy.instantDeath();
  EXPECT_TRUE(stuck.fading());
  EXPECT_EQ(stuck.gameObject().parent(), nullptr);  // the arrow stays behind and fades
  phone.engine.runFrames(1);
  EXPECT_FALSE(body);
  EXPECT_EQ(phone.menu().moneyReward, 0);
  EXPECT_TRUE(phone.menu().materialGained.empty());
}

// Three poisoned arrows poison the dummy; each tick deals the last arrow's poison, so a clean
// arrow halfway makes the remaining ticks clean and leaves the gauge empty.
TEST_F(DummyFight, ACleanArrowDuringAPoisoningMakesTheRemainingTicksClean) {
  EnemyState& dummy = spawn();
  ASSERT_FLOAT_EQ(dummy.posionTriggerLimit, 3);
  auto* behaviour = dummy.getComponent<TrainingDummy>();
  GameObject& cloud = *behaviour->posionEffect;
  // Waiting for each arrow's damage before loosing the next makes the gauge rise one arrow at a
  // time, up to the limit of 3 on the last.
  for (int i = 0; i < 3; ++i) {
    const float before = dummy.remainHp.get();
    shoot(dummy, "Body/Torso", 6);
    ASSERT_TRUE(runUntil([&] { return dummy.remainHp.get() < before; }));
  }
  ASSERT_TRUE(runUntil([&] { return cloud.activeSelf(); }, 5));
  EXPECT_FLOAT_EQ(dummy.posionlmit, 0);
  // 600 hit points less three torso hits of 20 leave 540, so two ticks of 6 bring it to 528.
  const float afterArrows = 600 - 3 * 20;
  ASSERT_TRUE(runUntil([&] { return dummy.remainHp.get() <= afterArrows - 12; }, 90));  // two ticks of 6
  EXPECT_FLOAT_EQ(dummy.remainHp.get(), afterArrows - 12);
  shoot(dummy, "Body/Torso", 0);
  ASSERT_TRUE(runUntil([&] { return dummy.currrentPosionDamage == 0; }, 30));
  const float atClean = dummy.remainHp.get();  // the clean arrow's own 20 already taken
  // If the poisoning had already ended here, the unchanged hit points below would prove nothing
  // about clean ticks.
  ASSERT_TRUE(cloud.activeSelf());             // ticks are still to come
  ASSERT_TRUE(runUntil([&] { return !cloud.activeSelf(); }, 11 * 60));
  EXPECT_FLOAT_EQ(dummy.remainHp.get(), atClean);
  EXPECT_FLOAT_EQ(dummy.posionlmit, 0);
}

TEST_F(DummyFight, ALimitOfMinusOneNeverPoisonsOrStuns) {
  EnemyState& dummy = spawn([](EnemyState& m) {
    m.posionTriggerLimit = -1;
    m.stunTriggerLimit = -1;
  });
  auto* behaviour = dummy.getComponent<TrainingDummy>();
  // Five arrows go past the usual limit of 3 on both gauges, since the head is also a stun zone.
  // Each deals 1.5 x 20 = 30, which leaves 450.
  for (int i = 0; i < 5; ++i) {
    const float before = dummy.remainHp.get();
    shoot(dummy, "Body/Head", 6);
    ASSERT_TRUE(runUntil([&] { return dummy.remainHp.get() < before; }));
  }
  // Two seconds would be long enough for poison ticks to show, as two of them arrive within 90
  // frames in the test above.
  phone.engine.runFrames(120);
  EXPECT_FLOAT_EQ(dummy.posionlmit, 5);  // the gauges fill but never fire
  EXPECT_FLOAT_EQ(dummy.stunLmit, 5);
  EXPECT_FALSE(behaviour->posionEffect->activeSelf());
  EXPECT_FALSE(behaviour->stunned);
  EXPECT_FLOAT_EQ(dummy.remainHp.get(), 600 - 5 * 30);  // no poison ticks
}

TEST_F(DummyFight, StunZoneHitsFillTheStunGaugeUntilItStuns) {
  EnemyState& dummy = spawn();
  auto* behaviour = dummy.getComponent<TrainingDummy>();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(behaviour->stunned);
    const float before = dummy.remainHp.get();
    // Head, torso, head: three hits but only two on a stun zone, so the gauge stands at 2 and the
    // next head hit reaches the limit, stuns and empties it.
    shoot(dummy, i == 1 ? "Body/Torso" : "Body/Head");  // the torso is no stun zone
    ASSERT_TRUE(runUntil([&] { return dummy.remainHp.get() < before; }));
  }
  EXPECT_FLOAT_EQ(dummy.stunLmit, 2);
  const float before = dummy.remainHp.get();
  shoot(dummy, "Body/Head");
  ASSERT_TRUE(runUntil([&] { return dummy.remainHp.get() < before; }));
  ASSERT_TRUE(runUntil([&] { return behaviour->stunned; }, 5));
  EXPECT_FLOAT_EQ(dummy.stunLmit, 0);
  EXPECT_TRUE(behaviour->stunEffect->activeSelf());
  // The stun has to end by itself within six seconds and take its effect with it.
  ASSERT_TRUE(runUntil([&] { return !behaviour->stunned; }, 6 * 60));
  EXPECT_FALSE(behaviour->stunEffect->activeSelf());
}

}  // namespace
}  // namespace tf::test
