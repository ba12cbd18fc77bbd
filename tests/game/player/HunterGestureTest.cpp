#include "engine/animation/Animator.h"
#include "engine/animation/SpriteSkin.h"
#include "engine/character/CharacterController2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/monsters/EnvironmentController.h"
#include "game/player/ArrowMovement.h"
#include "game/player/PositionConstraint.h"
#include "tests/game/player/HunterPhone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

using test::HunterPhone;
using test::touch;
using P = TouchPhase;

// A hunter standing on the ground with hunt input live.
class HunterGestures : public ::testing::Test {
 protected:
  HunterPhone phone{"gestures"};
  PlayerState* player = nullptr;

  void SetUp() override {
    player = phone.startHunting();
    ASSERT_NE(player, nullptr);
  }
  PlayerMovement& m() { return phone.movement(); }
  bool facingRight() { return player->getComponent<CharacterController2D>()->m_FacingRight; }
  bool runUntil(const std::function<bool()>& done, int frames = 120) { return phone.engine.runUntil(done, frames); }
};

TEST_F(HunterGestures, TheHunterStandsWearingTheStarterGear) {
  GameObject& go = player->gameObject();
  ASSERT_EQ(go.childCount(), 5u);  // body, effects, rig, then the worn armour and bow
  EXPECT_EQ(go.child(3)->name(), "00Armor");
  EXPECT_EQ(go.child(4)->name(), "00Weapon");
  // Changing both in one frame leaves them at their places and nothing behind.
  player->loadArmor("Player/05/05Armor", 5, 0);
  player->loadWeapon("Player/05/05Weapon", "Player/05/05Arrow", "Player/05/05WC", 5, 0);
  EXPECT_EQ(go.child(3)->name(), "05Armor");
  EXPECT_EQ(go.child(4)->name(), "05Weapon");
  phone.engine.frame();
  ASSERT_EQ(go.childCount(), 5u);
  EXPECT_EQ(go.child(3)->name(), "05Armor");
  EXPECT_EQ(go.child(4)->name(), "05Weapon");
  // Every part of the worn gear follows the bone its code names: the helmet sits on the head.
  const Vec3 head = m().bow().head->position();
  EXPECT_NEAR(Vec3::distance(go.child(3)->find("Helm")->transform().position(), head), 0, 1e-4f);
  EXPECT_EQ(go.child(3)->find("Belt")->getComponent<SpriteSkin>()->bones.size(), 1u);  // code 100: hips, then torso
  EXPECT_NEAR(go.transform().position().y, 0.0f, 0.05f);                               // standing on the ground
  EXPECT_EQ(m().stamina, 1.0f);
  EXPECT_EQ(m().touches().screenPos, (std::array<int, 4>{250, 500, 750, 250}));
}

TEST_F(HunterGestures, ATapThenASecondTouchLowDownRollsForward) {
  const float x0 = player->transform().position().x;
  const Vec2 start = HunterPhone::at(0.5f, 0.3f);
  phone.touches(
      {touch(0.01, 0, P::Began, start), touch(0.08, 0, P::Moved, start + Vec2{0.01f * HunterPhone::kWidth, 0}),
       touch(0.16, 0, P::Ended, start + Vec2{0.01f * HunterPhone::kWidth, 0}),
       touch(0.25, 1, P::Began, HunterPhone::at(0.3f, 0.2f)), touch(0.3, 1, P::Ended, HunterPhone::at(0.3f, 0.2f))});
  ASSERT_TRUE(runUntil([&] { return m().touches().doupleTap; }, 20));
  EXPECT_EQ(m().touches().doubleTouch, 0);
  EXPECT_EQ(m().touches().moveTouch, -1);
  EXPECT_EQ(m().touches().attackTouch, -1);  // a tap draws nothing
  ASSERT_TRUE(runUntil([&] { return m().roll; }, 10));
  EXPECT_EQ(phone.syn().synToubleTapMovement, 1);  // a roll to the right, published
  EXPECT_TRUE(player->getComponent<Animator>()->getBool("Roll"));
  // The animation carries it through: it goes forward, cannot be hit meanwhile, and ends.
  ASSERT_TRUE(runUntil([&] { return !player->vitals().hitable; }, 30));
  ASSERT_TRUE(runUntil([&] { return !m().roll; }, 60));
  EXPECT_TRUE(player->vitals().hitable);
  EXPECT_GT(player->transform().position().x, x0 + 0.3f);
  EXPECT_LT(m().stamina, 1.0f);  // the roll's cost
  phone.engine.runFrames(10);
  EXPECT_EQ(phone.syn().synToubleTapMovement, 0);  // the pulse lasted 0.12 s
}

TEST_F(HunterGestures, ASecondTouchHighUpJumpsAndATapWindowCloses) {
  const Vec2 p = HunterPhone::at(0.6f, 0.3f);
  phone.touches({touch(0.01, 0, P::Began, p), touch(0.05, 0, P::Ended, p),
                 touch(0.12, 1, P::Began, HunterPhone::at(0.6f, 0.8f)),
                 touch(0.14, 1, P::Ended, HunterPhone::at(0.6f, 0.8f))});
  ASSERT_TRUE(runUntil([&] { return m().jump; }, 20));
  EXPECT_FALSE(m().roll);
  EXPECT_EQ(phone.syn().synToubleTapMovement, 3);
  ASSERT_TRUE(runUntil([&] { return player->transform().position().y > 0.3f; }, 30));  // the jump force
  ASSERT_TRUE(runUntil([&] { return !m().jump; }, 90));

  // A second touch after the window has closed is a touch like any other.
  phone.touches({touch(0.01, 2, P::Began, p), touch(0.05, 2, P::Ended, p),
                 touch(0.40, 3, P::Began, HunterPhone::at(0.6f, 0.2f)),
                 touch(0.45, 3, P::Ended, HunterPhone::at(0.6f, 0.2f))});
  phone.engine.runFrames(40);
  EXPECT_FALSE(m().roll);
  EXPECT_FALSE(m().jump);
}

struct HoldCase {
  bool facingRight;
  float x;  // screen fraction
  float move;
  bool back;
};

TEST_F(HunterGestures, AFingerHeldStillForTheTapTimeWalksOrDashesByItsZone) {
  const HoldCase cases[] = {
      {true, 0.10f, -11, true},   {true, 0.40f, -10, true},   {true, 0.60f, 18, false}, {true, 0.90f, 35, false},
      {false, 0.10f, -35, false}, {false, 0.40f, -18, false}, {false, 0.60f, 10, true}, {false, 0.90f, 11, true},
  };
  int finger = 10;
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing right " << c.facingRight << ", x " << c.x);
    m().reset();  // facing right, standing
    phone.engine.runFrames(2);
    if (!c.facingRight) m().turn();
    const Vec2 p = HunterPhone::at(c.x, 0.4f);
    phone.touches({touch(0.01, finger, P::Began, p), touch(0.06, finger, P::Moved, p + Vec2{3, 2})});
    // Classified the frame its held time reaches 0.2 s, not before.
    ASSERT_TRUE(runUntil([&] { return m().touches().moveTouch == finger; }, 20));
    EXPECT_GE(phone.engine.time().frameTime(), 0.2);
    EXPECT_FLOAT_EQ(m().horizontalMove, c.move);
    EXPECT_EQ(m().back, c.back);
    EXPECT_EQ(phone.syn().synedMovement, c.move > 30 || c.move < -30 || c.move == 11 || c.move == -11
                                             ? (c.move > 0 ? 2 : -2)
                                             : (c.move > 0 ? 1 : -1));
    EXPECT_FALSE(m().drawing());
    phone.touches({touch(0.01, finger, P::Ended, p)});
    ASSERT_TRUE(runUntil([&] { return m().touches().moveTouch == -1; }, 5));
    EXPECT_EQ(m().horizontalMove, 0.0f);
    ++finger;
  }
}

TEST_F(HunterGestures, ATouchThatMovesFarEnoughWithinTheTapTimeDrawsTheBowFromAnyZone) {
  int finger = 20;
  for (float x : {0.1f, 0.4f, 0.6f, 0.9f})
    for (float y : {0.2f, 0.8f}) {
      SCOPED_TRACE(testing::Message() << "zone " << x << ", " << y);
      m().reset();  // the last draw's animation ends here too
      m().bow().num_arrow_onHand = 0;
      phone.engine.runFrames(2);
      const Vec2 p = HunterPhone::at(x, y);
      phone.touches(
          {touch(0.01, finger, P::Began, p), touch(0.08, finger, P::Moved, p + Vec2{-0.03f * HunterPhone::kWidth, 0})});
      // Held on, it is told apart from a walking finger when its 0.2 s are up.
      ASSERT_TRUE(runUntil([&] { return m().touches().attackTouch == finger; }, 20));
      EXPECT_TRUE(m().bow().prepareAttack);  // nothing in the hand yet: take arrows first
      EXPECT_EQ(m().touches().attachside, x >= 0.5f);
      EXPECT_EQ(m().touches().attackOrigin, Vec3(p));
      EXPECT_EQ(phone.syn().synAttackMovement, 1);
      EXPECT_EQ(m().touches().moveTouch, -1);
      phone.touches({touch(0.01, finger, P::Ended, p)});
      ASSERT_TRUE(runUntil([&] { return m().bow().attack; }, 5));
      EXPECT_EQ(phone.syn().synAttackMovement, 2);
      ++finger;
    }
}

TEST_F(HunterGestures, AQuickFlickIsAShotNotATap) {
  const Vec2 p = HunterPhone::at(0.7f, 0.5f);
  phone.touches({touch(0.01, 0, P::Began, p), touch(0.05, 0, P::Moved, p + Vec2{-60, -40}),
                 touch(0.09, 0, P::Ended, p + Vec2{-60, -40})});
  ASSERT_TRUE(runUntil([&] { return m().bow().attack; }, 15));
  EXPECT_FALSE(m().touches().doupleTap);
  EXPECT_EQ(m().bow().attackPos, Vec3(p + Vec2{-60, -40}));
  // The draw animation runs to its end and looses the arrow.
  ASSERT_TRUE(runUntil([&] { return !m().drawing() && !m().bow().attack; }, 120));
  EXPECT_EQ(m().bow().num_arrow_onHand, 2);
}

TEST_F(HunterGestures, DashingDrainsStaminaEachStepAndRunningOutTiresForTwoSeconds) {
  m().stamina = 0.03f;
  const Vec2 p = HunterPhone::at(0.9f, 0.4f);
  phone.touches({touch(0.01, 5, P::Began, p), touch(0.05, 5, P::Moved, p + Vec2{1, 0})});
  ASSERT_TRUE(runUntil([&] { return m().touches().moveTouch == 5; }, 20));
  ASSERT_FLOAT_EQ(m().horizontalMove, 35);
  // Each physics step of a forward dash costs exactly the running cost.
  const auto steps = phone.engine.time().fixedStepCount();
  const float before = m().stamina;
  phone.engine.frame();
  const auto taken = phone.engine.time().fixedStepCount() - steps;
  EXPECT_NEAR(before - m().stamina, 0.002f * static_cast<float>(taken), 1e-6f);
  // Down to nothing: the next movement code of the held finger tires the hunter.
  ASSERT_TRUE(runUntil([&] { return m().tired; }, 60));
  EXPECT_LE(m().stamina, 0.0f + 0.005f);
  EXPECT_EQ(m().horizontalMove, 0.0f);
  EXPECT_TRUE(player->getComponent<Animator>()->getBool("Tired"));
  const double tiredAt = phone.engine.time().frameTime();
  ASSERT_TRUE(runUntil([&] { return !m().tired; }, 200));
  EXPECT_NEAR(phone.engine.time().frameTime() - tiredAt, 2.0, 0.05);
  EXPECT_FALSE(player->getComponent<Animator>()->getBool("Tired"));
  // Rested a while, the still-held finger dashes again.
  phone.engine.runFrames(3);
  EXPECT_FLOAT_EQ(m().horizontalMove, 35);
}

TEST_F(HunterGestures, WhileTiredNoRollNoJump) {
  m().becomeTired();
  m().initiateRoll(true);
  m().initiateJump(true);
  EXPECT_FALSE(m().roll);
  EXPECT_FALSE(m().jump);
  EXPECT_EQ(phone.syn().synToubleTapMovement, 0);
}

struct TiredSwipe {
  const char* name;
  bool stunned;  // tired from outside, for three seconds
  bool lifted;   // a quick flick, or a swipe still held when the tired state ends
};

TEST_F(HunterGestures, ASwipeWhileTiredDrawsNothingUntilRestedAndNoArrowLeavesUnaimed) {
  const TiredSwipe cases[] = {
      {"FlickWhileOutOfBreath", false, true},
      {"HeldWhileOutOfBreath", false, false},
      {"FlickWhileStunned", true, true},
      {"HeldWhileStunned", true, false},
  };
  int finger = 40;
  for (const TiredSwipe& c : cases) {
    SCOPED_TRACE(c.name);
    m().reset();
    m().bow().num_arrow_onHand = 2;
    phone.engine.runFrames(2);
    if (c.stunned) {
      m().tiredWait = 3;
      m().externalCalledTired();
    } else {
      m().becomeTired();
    }
    const Vec2 p = HunterPhone::at(0.7f, 0.5f);
    const Vec2 to = p + Vec2{-0.2f * HunterPhone::kWidth, -20};
    std::vector<TouchEvent> swipe{touch(0.01, finger, P::Began, p), touch(0.06, finger, P::Moved, to)};
    if (c.lifted) swipe.push_back(touch(0.10, finger, P::Ended, to));
    phone.touches(swipe);
    // While tired nothing of a draw shows or is published.
    bool published = false, drew = false;
    while (m().tired) {
      phone.engine.frame();
      published = published || phone.syn().synAttackMovement != 0;
      drew = drew || m().drawing() || m().bow().attack || m().bow().readyAttack;
    }
    EXPECT_FALSE(published);
    EXPECT_FALSE(drew);
    // Rested: a lifted finger is gone, one still down draws now, aimed by where it is.
    phone.engine.runFrames(60);
    EXPECT_EQ(m().drawing(), !c.lifted);
    EXPECT_EQ(m().touches().attackTouch, c.lifted ? -1 : finger);
    EXPECT_EQ(m().bow().num_arrow_onHand, 2);
    for (ArrowMovement* a : phone.engine.scene().findObjectsOfType<ArrowMovement>()) EXPECT_FALSE(a->inattck);
    if (!c.lifted) {
      EXPECT_NEAR(m().bow().forceValue, 100 * std::hypot(0.2f, 20 / HunterPhone::kHeight), 1e-3f);
      phone.touches({touch(0.0, finger, P::Ended, to)});
      ASSERT_TRUE(runUntil([&] { return m().bow().num_arrow_onHand == 1; }, 60));
      phone.engine.runFrames(60);
    }
    m().tiredWait = 2;
    ++finger;
  }
}

TEST_F(HunterGestures, DuringAStaminaHolidayStaminaNeitherFallsNorRecovers) {
  const Vec2 p = HunterPhone::at(0.9f, 0.4f);
  phone.touches({touch(0.01, 5, P::Began, p), touch(0.05, 5, P::Moved, p + Vec2{1, 0})});
  ASSERT_TRUE(runUntil([&] { return m().touches().moveTouch == 5; }, 20));
  m().stamina = 0.5f;
  m().noStaminCost(1.0f);
  phone.engine.runFrames(30);
  EXPECT_FLOAT_EQ(m().horizontalMove, 35);
  EXPECT_FLOAT_EQ(m().stamina, 0.5f);  // dashing costs nothing
  phone.touches({touch(0.01, 5, P::Ended, p)});
  phone.engine.runFrames(20);
  EXPECT_EQ(m().horizontalMove, 0.0f);
  EXPECT_FLOAT_EQ(m().stamina, 0.5f);  // and standing recovers nothing
  // Afterwards the table is back: resting recovers again.
  phone.engine.runFrames(30);
  EXPECT_GT(m().stamina, 0.5f);
  EXPECT_EQ(m().staminaCost, player->getStaminaCosts());
}

TEST_F(HunterGestures, AWalkingFingerPlacedWhileDrawingNeverDashes) {
  // Aiming finger on the right half.
  const Vec2 aim = HunterPhone::at(0.7f, 0.5f);
  phone.touches(
      {touch(0.01, 1, P::Began, aim), touch(0.06, 1, P::Moved, aim + Vec2{-80, -30}),
       touch(0.30, 2, P::Began, HunterPhone::at(0.95f, 0.3f)), touch(0.35, 2, P::Moved, HunterPhone::at(0.95f, 0.31f)),
       touch(0.80, 2, P::Ended, HunterPhone::at(0.95f, 0.31f)), touch(0.85, 3, P::Began, HunterPhone::at(0.05f, 0.3f)),
       touch(0.9, 3, P::Moved, HunterPhone::at(0.05f, 0.31f))});
  ASSERT_TRUE(runUntil([&] { return m().touches().moveTouch == 2; }, 40));
  EXPECT_TRUE(m().drawing());
  EXPECT_TRUE(m().touches().movementMode);
  EXPECT_FLOAT_EQ(m().horizontalMove, 18);  // the dash zone only walks
  EXPECT_EQ(phone.syn().synedMovement, 1);
  ASSERT_TRUE(runUntil([&] { return m().touches().moveTouch == 3; }, 40));
  EXPECT_FLOAT_EQ(m().horizontalMove, -10);  // backward, walking
  EXPECT_EQ(phone.syn().synedMovement, -1);
}

TEST_F(HunterGestures, NoTouchCountsUntilTheHuntHasStarted) {
  PlayerMovement::shared(phone.engine).gameStart = false;
  const Vec2 p = HunterPhone::at(0.9f, 0.4f);
  phone.touches({touch(0.01, 5, P::Began, p), touch(0.05, 5, P::Moved, p + Vec2{1, 0})});
  phone.engine.runFrames(30);
  EXPECT_EQ(m().touches().moveTouch, -1);
  EXPECT_TRUE(m().touches().BegintouchList.empty());
  EXPECT_EQ(m().horizontalMove, 0.0f);
}

TEST_F(HunterGestures, ADeadHunterTakesNoNewTouchesUntilReset) {
  m().Die();
  EXPECT_TRUE(phone.syn().synedDie);
  const Vec2 p = HunterPhone::at(0.9f, 0.4f);
  phone.touches({touch(0.01, 5, P::Began, p), touch(0.05, 5, P::Moved, p + Vec2{1, 0})});
  phone.engine.runFrames(30);
  EXPECT_EQ(m().touches().moveTouch, -1);
  m().reset();
  EXPECT_FALSE(m().die);
  EXPECT_FALSE(phone.syn().synedDie);
  EXPECT_EQ(phone.camera->orthographicSize(), 6.0f);
}

TEST_F(HunterGestures, DashingBackwardTurnsAboutAndTheCameraReframes) {
  EXPECT_EQ(phone.camera->screenX(), 0.2f);
  const Vec2 p = HunterPhone::at(0.1f, 0.4f);
  phone.touches({touch(0.01, 7, P::Began, p), touch(0.05, 7, P::Moved, p + Vec2{1, 0})});
  ASSERT_TRUE(runUntil([&] { return m().touches().moveTouch == 7; }, 20));
  EXPECT_FLOAT_EQ(m().horizontalMove, -11);  // backward first
  // The turn animation flips the hunter, which then dashes forward the way the finger says.
  ASSERT_TRUE(runUntil([&] { return !facingRight(); }, 60));
  ASSERT_TRUE(runUntil([&] { return m().horizontalMove == -35; }, 10));
  EXPECT_FALSE(m().back);
  // Facing left, the camera slides the hunter toward the right of the picture.
  ASSERT_TRUE(runUntil([&] { return phone.camera->screenX() == 0.8f; }, 180));
  EXPECT_FALSE(m().turnCamera.valid());  // the reframing is over
  // A reset faces right again with the camera back on the left.
  m().reset();
  EXPECT_TRUE(facingRight());
  EXPECT_EQ(phone.camera->screenX(), 0.2f);
}

TEST_F(HunterGestures, TheDisplayLayerPutsTheHunterOnItsSortingLayerAndTheHubKeepsItStill) {
  player->uiToggle("UI", 0.18f);
  EXPECT_TRUE(player->getComponent<Rigidbody2D>()->isKinematic());
  EXPECT_EQ(player->transform().localScale(), Vec3(0.18f, 0.18f, 0.18f));
  GameObject& go = player->gameObject();
  EXPECT_EQ(go.child(3)->child(0)->sortingLayer(), "UI");
  EXPECT_EQ(go.child(4)->child(0)->sortingLayer(), "UI");
  EXPECT_EQ(go.child(0)->child(1)->child(2)->sortingLayer(), "UI");
  m().uiToggle("UI");
  EXPECT_EQ(m().trail->gameObject().sortingLayer(), "UI");
  EXPECT_EQ(m().bow().arrows[0]->gameObject().sortingLayer(), "UI");
  EXPECT_EQ(m().frontleg->gameObject().sortingLayer(), "UI");
  player->uiToggle("Player", 0.1f);
  EXPECT_FALSE(player->getComponent<Rigidbody2D>()->isKinematic());
  EXPECT_EQ(go.child(3)->child(0)->sortingLayer(), "Player");
  m().turn();  // facing left is kept through a scale change
  player->uiToggle("UI", 0.18f);
  EXPECT_EQ(player->transform().localScale().x, -0.18f);
}

TEST(HunterShadow, TheShadowStaysOnTheMapsGroundLineWhileTheHunterJumps) {
  HunterPhone phone("shadow");
  auto& env = phone.engine.scene().createGameObject("Environment").addComponent<EnvironmentController>();
  GameObject& line = phone.engine.scene().createGameObject("GroundLine");
  line.transform().setPosition({0, -0.05f, 0});
  env.ground = &line.transform();
  PlayerState* p = phone.startHunting();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(env.player.get(), &p->transform());  // the map follows the local hunter
  PlayerMovement& m = phone.movement();
  m.initiateJump(true);
  ASSERT_TRUE(phone.engine.runUntil([&] { return p->transform().position().y > 0.5f; }, 40));
  EXPECT_NEAR(m.shadow->transform().position().y, -0.05f, 1e-4f);
  EXPECT_NEAR(m.shadow->transform().position().x, p->transform().position().x, 0.01f);
}

}  // namespace
}  // namespace tf
