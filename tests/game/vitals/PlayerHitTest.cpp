// The hunter taking hits on the headless engine: the defence formula, the refill, reactions and
// invulnerability through the real animations, contact hazards through the hurt boxes, poison,
// stun, drain and death.
#include "tests/game/monsters/DamageHunt.h"

#include "engine/animation/Animator.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/PlayerDamageTrigger.h"
#include "game/player/PlayerVitals.h"
#include "game/player/TrainingTarget.h"
#include "game/services/TutorialUi.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct HunterHit : DamageHunt {
  HunterHit() : DamageHunt("hunter-hit") {}

  void SetUp() override {
    DamageHunt::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(p->vitals().damageTriggers.size(), 2u);
  }
  PlayerDamageTrigger& hurtBox(std::size_t i = 0) {
    return *p->vitals().damageTriggers[i]->gameObject().getComponent<PlayerDamageTrigger>();
  }
  PlayerMovement& move() { return phone.movement(); }
  void frames(int n) { phone.engine.runFrames(n); }
  double now() { return phone.engine.time().frameTime(); }
  bool runUntil(const std::function<bool()>& done, int n = 600) { return phone.engine.runUntil(done, n); }

  // A lasting contact hazard (a striking body part) that appears at the hunter's waist, where
  // it touches both hurt boxes.
  DamagePlayerObject& hazard(void (*tune)(DamagePlayerObject&)) {
    GameObject& go = phone.engine.scene().createGameObject("Claw");
    go.setLayer(phone.engine.settings().layerIndex("EnemyAttack"));
    go.transform().setPosition(p->transform().position() + Vec3{0, 0.87f, 0});
    auto& box = go.addComponent<BoxCollider2D>();
    box.setSize({0.3f, 0.3f});
    box.setTrigger(true);
    auto& d = go.addComponent<DamagePlayerObject>();
    d.bullet = false;
    tune(d);
    return d;
  }
  // Back to a fresh hunter, out of any flinch and invulnerability.
  void fresh() {
    p->reset();
    frames(90);
    ASSERT_TRUE(p->vitals().hitable);
  }
};

struct Defence {
  const char* name;
  std::array<int, 7> defences;  // raw, fire, ice, thunder, poison, acid, dark
  int damage, fire, ice, thunder, acid, dark;
  int expected;
};

TEST_F(HunterHit, TheDefenceFormulaLeavesAtLeastOneAndNoNegativeElement) {
  const std::vector<Defence> cases = {
      {"RawBelowTheDefence", {40, 0, 0, 0, 0, 0, 0}, 30, 0, 0, 0, 0, 0, 1},
      {"FireBelowItsDefence", {10, 25, 0, 0, 0, 0, 0}, 30, 20, 0, 0, 0, 0, 20},
      {"EveryElementLessItsDefence", {5, 1, 2, 3, 100, 4, 5}, 25, 10, 10, 10, 10, 10, 20 + 9 + 8 + 7 + 6 + 5},
      {"NothingAtAll", {0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 1},
      {"NoDefence", {0, 0, 0, 0, 0, 0, 0}, 12, 3, 4, 5, 6, 7, 37},
  };
  for (const Defence& c : cases) {
    SCOPED_TRACE(c.name);
    p->setDefenceAttibute(c.defences);
    EXPECT_EQ(hurtBox().damageCalculation(c.damage, c.fire, c.ice, c.thunder, c.acid, c.dark), c.expected);
  }
}

// 20 from 100 with a share of 0.3: 80, and the refill up to 86 begins at once, a point a second.
TEST_F(HunterHit, AHitLeavesARecoverablePartThatRefillsOnePointPerDelay) {
  ASSERT_FLOAT_EQ(p->stats().recoverablePercent, 0.3f);
  ASSERT_FLOAT_EQ(p->stats().recoverableDelay, 1.0f);
  p->hitPlayer(20, false, true);
  EXPECT_EQ(p->vitals().RecoverableHP, 86);
  EXPECT_EQ(p->vitals().HP, 81);  // 80, and the first point at once
  const double hitAt = now();
  for (int expected = 82; expected <= 86; ++expected) {
    ASSERT_TRUE(runUntil([&] { return p->vitals().HP == expected; }, 90));
    EXPECT_NEAR(now() - hitAt, expected - 81, 0.05) << expected;
  }
  frames(180);
  EXPECT_EQ(p->vitals().HP, 86);
  EXPECT_EQ(p->vitals().RecoverableHP, 86);
}

TEST_F(HunterHit, AFatalHitStopsTheRefillAndRaisesTheDeathFlags) {
  p->hitPlayer(60, false, true);
  p->hitPlayer(60, true, false);
  EXPECT_LE(p->vitals().HP, 0);
  EXPECT_EQ(p->vitals().RecoverableHP, 0);
  EXPECT_TRUE(move().die);
  EXPECT_TRUE(p->getComponent<CorvaneTouchSyn>()->synedDie);
  const int hp = p->vitals().HP;
  frames(120);
  EXPECT_EQ(p->vitals().HP, hp);  // no refill after death
  EXPECT_TRUE(move().animator->getBool("Die"));
}

TEST_F(HunterHit, AHeavyHitWhileRollingGivesNoFlinchAndNoWindow) {
  move().roll = true;  // rolling, before the roll's own untouchable part begins
  p->hitPlayer(20, true, false);
  EXPECT_EQ(p->vitals().RecoverableHP, 86);
  EXPECT_FALSE(move().damaged);
  EXPECT_FALSE(move().animator->getBool("Down"));
  for (int i = 0; i < 120; ++i) {
    frames(1);
    ASSERT_TRUE(p->vitals().hitable) << "frame " << i;
  }
  p->hitPlayer(10, true, false);
  EXPECT_LT(p->vitals().RecoverableHP, 86);  // the next hit counts at once
}

TEST_F(HunterHit, AFlinchIsNoShieldButTheWindowAfterItIgnoresHits) {
  struct Case {
    bool heavy;
    const char* animation;
  };
  for (const Case c : {Case{false, "Flinch"}, Case{true, "Down"}}) {
    SCOPED_TRACE(c.animation);
    fresh();
    p->hitPlayer(10, c.heavy, false);
    EXPECT_TRUE(move().damaged);
    EXPECT_TRUE(move().animator->getBool(c.animation));
    EXPECT_TRUE(p->vitals().hitable);  // the window opens when the flinch ends
    const int flinching = p->vitals().HP;
    p->hitPlayer(30, c.heavy, false);
    EXPECT_EQ(p->vitals().RecoverableHP, flinching - 30 + 9);
    EXPECT_TRUE(move().damaged);
    const int during = p->vitals().RecoverableHP;
    ASSERT_TRUE(runUntil([&] { return !move().damaged; }, 120));  // the animation called flinchFinish
    const double windowFrom = now();
    EXPECT_FALSE(p->vitals().hitable);
    p->hitPlayer(30, c.heavy, false);
    EXPECT_EQ(p->vitals().RecoverableHP, during);
    ASSERT_TRUE(runUntil([&] { return p->vitals().hitable; }, 120));
    EXPECT_NEAR(now() - windowFrom, c.heavy ? p->vitals().invulnerableTimeHeavy : p->vitals().invulnerableTimeLight,
                0.04);
    const int hpBefore = p->vitals().HP;
    p->hitPlayer(5, c.heavy, false);
    EXPECT_EQ(p->vitals().RecoverableHP, hpBefore - 5 + 1);
  }
}

// A heavy hit during a light flinch, or a light one during a knock-down: the hunter plays one
// reaction (the heavy one) to its end, gets up and has the heavy window after it.
TEST_F(HunterHit, ASecondHitDuringTheReactionEndsInOneReactionAndTheHeavyWindow) {
  struct Case {
    const char* name;
    bool first, second;
  };
  for (const Case c : {Case{"HeavyDuringAFlinch", false, true}, Case{"LightDuringAKnockDown", true, false}}) {
    SCOPED_TRACE(c.name);
    fresh();
    p->hitPlayer(5, c.first, false);
    frames(3);
    p->hitPlayer(5, c.second, false);
    EXPECT_TRUE(move().animator->getBool("Down"));
    EXPECT_FALSE(move().animator->getBool("Flinch"));
    ASSERT_TRUE(runUntil([&] { return !move().damaged; }, 120)) << move().animator->currentStateName();
    const double windowFrom = now();
    EXPECT_FALSE(move().animator->getBool("Down"));
    ASSERT_TRUE(runUntil([&] { return p->vitals().hitable; }, 120));
    EXPECT_NEAR(now() - windowFrom, p->vitals().invulnerableTimeHeavy, 0.04);
  }
}

TEST_F(HunterHit, AContactHurtsOnceThroughTheDefencesWithTheIceAndThunderExchange) {
  struct Case {
    int convert;
    int expectedLoss;
  };
  // Ice 10 and thunder 0 against ice defence 10 and thunder defence 0: 1 raw, plus 0 as stored
  // or 10 exchanged; any other value takes no hit points.
  for (const Case c : {Case{0, 1}, Case{1, 11}, Case{2, 0}}) {
    SCOPED_TRACE(c.convert);
    fresh();
    p->setDefenceAttibute({100, 0, 10, 0, 0, 0, 0});
    p->stats().recoverablePercent = 0;
    move().bow().fastAttack = true;  // drawing the bow: no flinch, no window to hide a second count
    static int convert;
    convert = c.convert;
    DamagePlayerObject& d = hazard([](DamagePlayerObject& o) {
      o.damage = 5;
      o.iceDamage = 10;
      o.elementConvert = convert;
    });
    frames(3);
    EXPECT_EQ(p->vitals().HP, 100 - c.expectedLoss);  // once, though the claw touches both hurt boxes' range
    phone.engine.scene().destroy(d.gameObject());
    frames(1);
  }
}

// A spit bullet made at the hunter's waist: it bursts on what it hits or flies on through.
TEST_F(HunterHit, ABulletHitsAFlinchingHunterAndPassesThroughTheWindowAfter) {
  struct Case {
    const char* name;
    bool afterTheFlinch;
    bool hits;
  };
  for (const Case c : {Case{"DuringTheFlinch", false, true}, Case{"InTheWindowAfter", true, false}}) {
    SCOPED_TRACE(c.name);
    fresh();
    p->stats().recoverablePercent = 0;
    p->hitPlayer(10, false, false);
    ASSERT_TRUE(move().damaged);
    if (c.afterTheFlinch) {
      ASSERT_TRUE(runUntil([&] { return !move().damaged; }, 60));
    }
    const int before = p->vitals().HP;
    GameObject& go = make("Hazards/Bullet/SpitBullet", p->transform().position() + Vec3{0, 0.87f, 0});
    auto& bullet = *go.getComponent<DamagePlayerObject>();
    Ref<GameObject> alive = &go;
    frames(2);
    EXPECT_EQ(p->vitals().HP < before, c.hits);
    EXPECT_EQ(alive && bullet.finsihed, c.hits);
    if (alive) phone.engine.scene().destroy(go);
    frames(1);
  }
}

// A poisoning claw: 1 through the defence, then a tick of 6 every 2 s for 10 s. A light hit's
// flinch and window are over before the second tick; a heavy hit's window still covers it.
TEST_F(HunterHit, APoisoningContactGivesEveryTickTheHunterCanTake) {
  struct Case {
    bool heavy;
    int ticks;
  };
  for (const Case c : {Case{false, 5}, Case{true, 4}}) {
    SCOPED_TRACE(c.heavy ? "heavy" : "light");
    fresh();
    p->setDefenceAttibute({100, 0, 0, 0, 0, 0, 0});
    p->stats().recoverablePercent = 0;
    static bool heavy;
    heavy = c.heavy;
    DamagePlayerObject& d = hazard([](DamagePlayerObject& o) {
      o.damage = 5;
      o.posionDamage = 6;
      o.posionGudge = 1;
      o.damageReactionMode = heavy;
    });
    frames(3);
    ASSERT_TRUE(p->vitals().posioned);
    phone.engine.scene().destroy(d.gameObject());
    ASSERT_TRUE(runUntil([&] { return !p->vitals().posioned; }, 12 * 60));
    EXPECT_EQ(p->vitals().HP, 100 - 1 - c.ticks * 6);
  }
}

TEST_F(HunterHit, PoisonTheDefenceAbsorbsNeverStartsAndTheGaugeEmpties) {
  struct Case {
    int poison, defence;
    bool poisoned;
  };
  for (const Case c : {Case{5, 5, false}, Case{3, 5, false}, Case{6, 5, true}}) {
    SCOPED_TRACE(::testing::Message() << c.poison << " against " << c.defence);
    fresh();
    p->stats().posionDefence = c.defence;
    static int poison;
    poison = c.poison;
    DamagePlayerObject& d = hazard([](DamagePlayerObject& o) {
      o.posionDamage = poison;
      o.posionGudge = 1;
    });
    frames(3);
    EXPECT_EQ(p->vitals().posioned, c.poisoned);
    EXPECT_FLOAT_EQ(p->vitals().posionedGudge, 0);
    EXPECT_EQ(p->vitals().poisonEffect->activeSelf(), c.poisoned);
    phone.engine.scene().destroy(d.gameObject());
    ASSERT_TRUE(runUntil([&] { return !p->vitals().posioned; }, 12 * 60));
  }
}

TEST_F(HunterHit, PoisonTicksAreSilentAndLostWhileTheHunterCannotBeHit) {
  p->stats().recoverablePercent = 0;
  p->vitals().becomePoisoned(5);
  EXPECT_EQ(p->vitals().HP, 95);  // the first tick at once
  EXPECT_TRUE(p->vitals().poisonEffect->activeSelf());
  // Untouchable over the ticks at 2 s and 4 s, as in a roll.
  frames(90);
  move().roll = true;
  p->vitals().hitable = false;
  frames(180);
  EXPECT_EQ(p->vitals().HP, 95);
  EXPECT_TRUE(move().roll);  // a tick never interrupts the roll
  move().RollFinish();
  ASSERT_TRUE(p->vitals().hitable);
  ASSERT_TRUE(runUntil([&] { return !p->vitals().posioned; }, 12 * 60));
  EXPECT_EQ(p->vitals().HP, 100 - 3 * 5);  // ticks at 0, 6 and 8 s
  EXPECT_FALSE(move().damaged);            // no flinch from a tick
  EXPECT_FALSE(p->vitals().poisonEffect->activeSelf());
}

TEST_F(HunterHit, CuringEndsThePoisonAtItsNextTick) {
  p->stats().recoverablePercent = 0;
  p->vitals().becomePoisoned(4);
  frames(30);
  p->vitals().posioned = false;  // an antidote
  frames(11 * 60);
  EXPECT_EQ(p->vitals().HP, 96);
}

TEST_F(HunterHit, TheStunGaugeFillsOnHalfTheHitsAndStunsForThreeSeconds) {
  int contacts = 0;
  p->setDefenceAttibute({100, 0, 0, 0, 0, 0, 0});
  while (!p->vitals().stunned && contacts < 40) {
    ASSERT_TRUE(runUntil([&] { return p->vitals().hitable; }, 240));  // past the last hit's window, the gauge kept
    DamagePlayerObject& d = hazard([](DamagePlayerObject& o) { o.stunGudge = 0.4f; });
    frames(3);
    ++contacts;
    phone.engine.scene().destroy(d.gameObject());
    frames(1);
  }
  ASSERT_TRUE(p->vitals().stunned);
  EXPECT_GE(contacts, 3);  // 0.4 a time: three successful draws at least
  EXPECT_FLOAT_EQ(p->vitals().stunGudege, 0);
  EXPECT_TRUE(p->vitals().sunnedSEffect->activeSelf());
  EXPECT_TRUE(move().tired);
  EXPECT_FLOAT_EQ(move().tiredWait, 3);
  const double from = now();
  ASSERT_TRUE(runUntil([&] { return !p->vitals().stunned; }, 240));
  EXPECT_NEAR(now() - from, 3, 0.05);
  EXPECT_FALSE(move().tired);
  EXPECT_FLOAT_EQ(move().tiredWait, 2);
  EXPECT_FALSE(p->vitals().sunnedSEffect->activeSelf());
}

TEST_F(HunterHit, DuringTheTutorialAContactReachesTheTargetAndHurtsNobody) {
  progressionManager::shared(phone.engine).tutorialInprogress = true;
  GameObject& holder = phone.engine.scene().createGameObject("MovementTarget");
  GameObject& target = phone.engine.scene().createGameObject("Target", &holder);
  target.transform().setPosition(p->transform().position() + Vec3{0, 1, 0});
  auto& box = target.addComponent<BoxCollider2D>();
  box.setTrigger(true);
  box.setSize({0.5f, 0.5f});
  target.addComponent<TrainingTarget>();
  Ref<GameObject> gone = &holder;
  frames(3);
  EXPECT_TRUE(progressionManager::shared(phone.engine).tutorialNext);
  EXPECT_FALSE(gone);
  EXPECT_EQ(TutorialUi::shared(phone.engine).numberTargetReached, 0);  // reached, not hit
  DamagePlayerObject& d = hazard([](DamagePlayerObject& o) { o.damage = 50; });
  frames(3);
  EXPECT_EQ(p->vitals().HP, 100);
  (void)d;
}

TEST_F(HunterHit, TheDrainGivesAPointEveryHalfSecondAndIgnoresCallsWhileItRuns) {
  p->vitals().HP = p->vitals().RecoverableHP = 50;
  p->stats().HPDrain = 0.05f;  // 5 points
  p->drainHp();
  EXPECT_EQ(p->vitals().HP, 51);
  frames(15);
  p->drainHp();  // ignored
  ASSERT_TRUE(runUntil([&] { return !p->vitals().hpdrainInporgress; }, 240));
  EXPECT_EQ(p->vitals().HP, 55);
  EXPECT_EQ(p->vitals().RecoverableHP, 55);
  p->vitals().HP = p->vitals().RecoverableHP = 99;
  p->drainHp();
  ASSERT_TRUE(runUntil([&] { return !p->vitals().hpdrainInporgress; }, 240));
  EXPECT_EQ(p->vitals().HP, 100);  // capped
  p->stats().HPDrain = 0;
  p->vitals().HP = 50;
  p->drainHp();
  EXPECT_FALSE(p->vitals().hpdrainInporgress);
  EXPECT_EQ(p->vitals().HP, 50);
}

// A hit that counts on this phone's own monster copy drains hit points back.
TEST_F(HunterHit, AnArrowThatCountsStartsTheDrain) {
  EnemyState& dummy = phone.spawn(4);
  frames(2);
  p->vitals().HP = p->vitals().RecoverableHP = 50;
  p->stats().HPDrain = 0.02f;
  p->stats().critialChance = -10;
  phone.loose(*p, DamagePhone::aimFrom(DamagePhone::worldOf(dummy, "Body/Torso"), 3, 25), 25, true);
  ASSERT_TRUE(runUntil([&] { return p->vitals().HP == 51; }, 120));
  ASSERT_TRUE(runUntil([&] { return !p->vitals().hpdrainInporgress; }, 120));
  EXPECT_EQ(p->vitals().HP, 52);
  phone.loose(*p, DamagePhone::aimFrom(DamagePhone::worldOf(dummy, "Body/Torso"), 3, 25), 25, false);
  frames(60);
  EXPECT_EQ(p->vitals().HP, 52);  // another hunter's arrow drains nothing here
}

TEST_F(HunterHit, TheHostRefusesADamageCommandThatNamesNoMonsterOrHeals) {
  EnemyState& dummy = phone.spawn(4);
  frames(2);
  log::LogCapture logs;
  p->onCmdDamage(nullptr, 30);
  p->onCmdDamage(&phone.ground->transform().gameObject(), 30);
  p->onCmdDamage(&dummy.gameObject(), -50);
  EXPECT_FLOAT_EQ(dummy.remainHp.get(), 600);
  EXPECT_EQ(logs.entries().size(), 3u);
  p->onCmdDamage(&dummy.gameObject(), 30);
  EXPECT_FLOAT_EQ(dummy.remainHp.get(), 570);
}

}  // namespace
}  // namespace tf::test
