// Arrows against the practice dummy on the headless engine with real physics: where they stick,
// what they deal, and what never deals anything.
#include "tests/game/monsters/DamagePhone.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/TrainingTarget.h"
#include "game/services/TutorialUi.h"
#include "game/services/progressionManager.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct DummyHit : ::testing::Test {
  DamagePhone phone{"dummy-hit"};
  EnemyState* dummy = nullptr;
  PlayerState* hunter = nullptr;

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.hunt();
    hunter = phone.player();
    hunter->stats().critialChance = -10;  // no critical rolls: the numbers are exact
    dummy = &phone.spawn(4);
    phone.engine.runFrames(2);
    ASSERT_TRUE(dummy->begun());
  }

  float hp() const { return dummy->remainHp.get(); }
  Vec3 at(const std::string& child) const { return DamagePhone::worldOf(*dummy, child); }
  // From the left, or from the right behind the dummy (the shield covers its base from the left).
  ArrowMovement& shootAt(const std::string& child, const std::function<void(ArrowMovement&)>& tune = {},
                         bool fromRight = false) {
    const float speed = fromRight ? -25.0f : 25.0f;
    return phone.loose(*hunter, DamagePhone::aimFrom(at(child), fromRight ? -3.0f : 3.0f, speed), speed, true, 1, 0,
                       tune);
  }
  ArrowMovement& shootFromRight(const std::string& child) { return shootAt(child, {}, true); }
  bool runUntil(const std::function<bool()>& done, int frames = 120) { return phone.engine.runUntil(done, frames); }
  targetHitZone& zone(const std::string& name) { return DamagePhone::zone(*dummy, name); }
};

TEST_F(DummyHit, AnArrowSticksInTheZoneItEntersAndDealsThatZonesDamageOnce) {
  struct Case {
    const char* zone;
    float multiplier;
  };
  for (const Case c : {Case{"Torso", 1.0f}, Case{"Head", 1.5f}}) {
    SCOPED_TRACE(c.zone);
    targetHitZone& z = zone(c.zone);
    EXPECT_FLOAT_EQ(z.damageMultiplier, c.multiplier);
    const float before = hp();
    ArrowMovement& a = shootAt(std::string("Body/") + c.zone);
    ASSERT_TRUE(runUntil([&] { return !z.arrows.empty(); }));
    EXPECT_EQ(a.rawdamage, 20);  // the starter arrow, no elements
    const int dealt = static_cast<int>(c.multiplier * static_cast<float>(a.rawdamage));
    ASSERT_TRUE(runUntil([&] { return hp() < before; }));  // the host's command has run
    EXPECT_FLOAT_EQ(hp(), before - static_cast<float>(dealt));
    EXPECT_EQ(a.gameObject().parent(), &z.gameObject());  // it moves with the monster
    EXPECT_FALSE(a.getComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(a.getComponent<Rigidbody2D>()->isKinematic());
    phone.engine.runFrames(60);
    EXPECT_FLOAT_EQ(hp(), before - static_cast<float>(dealt));  // once
    EXPECT_EQ(z.arrows.size(), 1u);
  }
}

// Only the raw part is scaled by the zone: 1.5 x 45 = 67.5 passes as 67, fire 10 as it is; the
// dummy's fire resistance 0.25 then takes 2.5 of the fire: 67 + 10 - 2.5 = 74.5, dealt as 74.
TEST_F(DummyHit, TheZoneMultiplierScalesOnlyTheRawDamage) {
  const float before = hp();
  ArrowMovement& a = shootAt("Body/Head", [](ArrowMovement& arrow) {
    arrow.baseDamage = 45;
    arrow.baseFireDamage = 10;
  });
  EXPECT_EQ(a.rawdamage, 45);
  EXPECT_EQ(a.fireDamage, 10);
  ASSERT_TRUE(runUntil([&] { return hp() < before; }));
  EXPECT_FLOAT_EQ(before - hp(), 74);
}

TEST_F(DummyHit, AnArrowThatBouncedOrStuckPassesOtherZonesHarmlessly) {
  // Deflected by the shield in front of the base, it drops through the base zone.
  const float before = hp();
  ArrowMovement& bounced = shootAt("Body/Shield");
  ASSERT_TRUE(runUntil([&] { return !bounced.inattck; }));
  EXPECT_TRUE(bounced.fading());
  phone.engine.runFrames(40);
  EXPECT_FLOAT_EQ(hp(), before);
  EXPECT_TRUE(zone("Base").arrows.empty());

  // Stuck in the head, then shaken off: it falls past the torso and the base and deals nothing more.
  ArrowMovement& stuck = shootAt("Body/Head");
  ASSERT_TRUE(runUntil([&] { return !zone("Head").arrows.empty(); }));
  ASSERT_TRUE(runUntil([&] { return hp() < before; }));
  const float afterHit = hp();
  zone("Head").arrowsShakeOff();
  EXPECT_TRUE(zone("Head").arrows.empty());
  EXPECT_EQ(stuck.gameObject().parent(), nullptr);
  EXPECT_TRUE(stuck.getComponent<BoxCollider2D>()->enabled());
  // Down into the base zone's band, unless a zone on the way took it again.
  ASSERT_TRUE(runUntil([&] { return stuck.transform().position().y < 0.9f || !zone("Torso").arrows.empty(); }, 240));
  phone.engine.runFrames(30);
  EXPECT_FLOAT_EQ(hp(), afterHit);
  EXPECT_TRUE(zone("Torso").arrows.empty());
  EXPECT_TRUE(zone("Base").arrows.empty());
}

TEST_F(DummyHit, ADisabledZoneLetsArrowsFlyOn) {
  zone("Torso").disable = true;
  const float before = hp();
  ArrowMovement& a = shootAt("Body/Torso");
  ASSERT_TRUE(runUntil([&] { return a.transform().position().x > at("Body/Torso").x + 1; }));
  EXPECT_TRUE(a.inattck);
  EXPECT_TRUE(zone("Torso").arrows.empty());
  phone.engine.runFrames(5);
  EXPECT_FLOAT_EQ(hp(), before);
}

TEST_F(DummyHit, AutodisappearKeepsOneArrowStuck) {
  targetHitZone& base = zone("Base");
  ASSERT_TRUE(base.autodisappearArrow);
  ArrowMovement& first = shootFromRight("Body/Base");
  ASSERT_TRUE(runUntil([&] { return base.arrows.size() == 1; }));
  ArrowMovement& second = shootFromRight("Body/Base");
  ASSERT_TRUE(runUntil([&] { return base.arrows.size() == 1 && base.arrows[0].get() == &second; }));
  EXPECT_TRUE(first.fading());
  EXPECT_EQ(first.gameObject().parent(), nullptr);
  EXPECT_FALSE(second.fading());
  ArrowMovement& third = shootFromRight("Body/Base");
  ASSERT_TRUE(runUntil([&] { return base.arrows[0].get() == &third; }));
  EXPECT_EQ(base.arrows.size(), 1u);
}

TEST_F(DummyHit, AHardShellDeflectsWithNoDamage) {
  const float before = hp();
  ArrowMovement& a = shootAt("Body/Shield");
  ASSERT_TRUE(runUntil([&] { return !a.inattck; }));
  EXPECT_TRUE(a.fading());
  EXPECT_EQ(a.gameObject().parent(), nullptr);
  for (const char* z : {"Head", "Torso", "Base"}) EXPECT_TRUE(zone(z).arrows.empty()) << z;
  phone.engine.runFrames(30);
  EXPECT_FLOAT_EQ(hp(), before);
}

// Every hit this phone sees counts toward the experience, whoever loosed the arrow.
TEST_F(DummyHit, EveryHitSeenCountsOnTheSharedHitCounter) {
  int& hits = progressionManager::shared(phone.engine).overallExperiencegained;
  const int start = hits;
  const float before = hp();
  phone.loose(*hunter, DamagePhone::aimFrom(at("Body/Torso"), 3, 25), 25, false);  // another hunter's copy
  ASSERT_TRUE(runUntil([&] { return hits == start + 1; }));
  phone.engine.runFrames(30);
  EXPECT_FLOAT_EQ(hp(), before);  // not this phone's arrow: it shows, but does not count
  shootAt("Body/Torso");
  ASSERT_TRUE(runUntil([&] { return hits == start + 2; }));
  ASSERT_TRUE(runUntil([&] { return hp() < before; }));
}

// An attack target of the tutorial: an arrow that enters it counts it, and the target goes.
TEST_F(DummyHit, AnArrowIntoATutorialAttackTargetCountsItAndRemovesTheTarget) {
  GameObject& holder = phone.engine.scene().createGameObject("AttackTarget");
  GameObject& target = phone.engine.scene().createGameObject("Target", &holder);
  target.setLayer(phone.engine.settings().layerIndex("HitZone"));
  target.transform().setPosition({0, 1.5f, 0});
  auto& box = target.addComponent<BoxCollider2D>();
  box.setTrigger(true);
  box.setSize({0.8f, 0.8f});
  target.addComponent<TrainingTarget>().attack = true;
  Ref<GameObject> alive = &holder;
  const int before = TutorialUi::shared(phone.engine).numberTargetReached;
  phone.loose(*hunter, DamagePhone::aimFrom({0, 1.5f, 0}, 3, 25), 25, true);
  ASSERT_TRUE(runUntil([&] { return !alive; }));
  EXPECT_EQ(TutorialUi::shared(phone.engine).numberTargetReached, before + 1);
  EXPECT_TRUE(progressionManager::shared(phone.engine).tutorialNext);
}

}  // namespace
}  // namespace tf::test
