/*
 * Follows a shot from the finger to the arrow's return to the pool. The BowAim tests check the
 * arithmetic of the pull alone. The HunterBow tests feed touches to a running game and wait, frame
 * by frame, for the draw, the charge, the release and the flight. The ArrowContacts tests skip the
 * drawing: they take arrows out of the pool, launch them by hand and look at what a hit does. Pool
 * size matters throughout, because an arrow leaves from the front of the pool and must come back
 * exactly once, ready for the next launch.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIkSolver.h"
#include "engine/character/CharacterController2D.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/ArmorInfo.h"
#include "game/data/WeaponInfo.h"
#include "game/player/ArrowMovement.h"
#include "game/player/BowAim.h"
#include "game/player/WeaponCharge.h"
#include "tests/game/player/HunterPhone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

using test::HunterPhone;
using test::touch;
using P = TouchPhase;

// One pull and the reading expected from it: force up to 30, b the angle from the facing in
// degrees, and a the side, 1 for up and -1 for down or level.
struct PullCase {
  Vec2 pull;  // finger movement, screen fractions
  bool facingRight;
  float force, b, a;
};

TEST(BowAimMath, ForceAndAngleComeFromThePullInScreenFractions) {
  // The sides differ on purpose. A pull of -0.10 both ways is 100 by 50 pixels: fractions give 45
  // degrees and 100 × √0.02 = 14.14, while pixels would give about 27 degrees.
  const Vec2 screen{1000, 500};
  const PullCase cases[] = {
      {{-0.30f, 0}, true, 30, 0, -1},               // a horizontal pull of 30 % gives the full speed
      {{-0.10f, 0}, true, 10, 0, -1},               // 10 % gives 10
      {{-0.50f, 0}, true, 30, 0, -1},               // longer pulls stay at 30
      {{-0.10f, -0.10f}, true, 14.142136f, 45, 1},  // down-back: aims up
      {{-0.10f, 0.10f}, true, 14.142136f, 45, -1},  // up-back: aims down
      {{0.10f, 0}, true, 10, 180, -1},              // toward the front: pulling backward
      {{0.20f, 0}, false, 20, 0, -1},               // facing left the pull goes the other way
      {{0, 0}, true, 0, 0, -1},                     // no pull: no angle
  };
  for (const PullCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pull " << c.pull.x << ", " << c.pull.y << " facing right " << c.facingRight);
    const Vec2 origin{600, 250};
    const Vec2 now{origin.x + c.pull.x * screen.x, origin.y + c.pull.y * screen.y};
    const BowAim::Reading r = BowAim::fromPull(origin, now, screen, c.facingRight);
    EXPECT_NEAR(r.force, c.force, 1e-4f);
    EXPECT_NEAR(r.b, c.b, 1e-3f);
    EXPECT_EQ(r.a, c.a);
    // What another phone reads back from the two published values.
    const BowAim::Reading back = BowAim::fromPublished(BowAim::direction1(r), BowAim::direction2(r));
    EXPECT_NEAR(back.force, r.force, 1e-4f);
    EXPECT_NEAR(back.b, r.b, 1e-3f);
    // The facing travels inside the first value: a hunter facing left adds 200 to the angle.
    EXPECT_EQ(back.right, c.facingRight);
    // The second value is force times side, so 30 and -1 travel as -30. With a force of 0 the side
    // is lost, and there is nothing to compare.
    if (r.force > 0) {
      EXPECT_EQ(back.a, r.a);
    }
  }
  // Facing left, a pull to the left points to the front, which is 180 degrees; the 200 for the
  // facing comes on top.
  EXPECT_EQ(BowAim::direction1(BowAim::fromPull({0, 0}, {-100, 0}, screen, false)), 200 + 180);
}

TEST(BowAimMath, TheRigAnglesAreClamped) {
  // The holder turns by b with the sign of a, kept between -45 and 60: 80 up is cut to 60, 80 down
  // to -45, and 20 down passes as -20.
  EXPECT_EQ(BowAim::holderAngle({30, 80, 1, true}), 60);
  EXPECT_EQ(BowAim::holderAngle({30, 80, -1, true}), -45);
  EXPECT_EQ(BowAim::holderAngle({30, 20, -1, true}), -20);
  // The head has its own range from 60 to 120; only the middle case lies inside it.
  EXPECT_EQ(BowAim::headAngle(-45), 60);
  EXPECT_EQ(BowAim::headAngle(10), 95);
  EXPECT_EQ(BowAim::headAngle(60), 120);
}

// A hunter drawing the bow with one finger that started at `origin`.
class HunterBow : public ::testing::Test {
 protected:
  HunterPhone phone{"bow"};
  PlayerState* player = nullptr;
  const Vec2 origin = HunterPhone::at(0.7f, 0.5f);

  void SetUp() override {
    player = phone.startHunting();
    ASSERT_NE(player, nullptr);
  }
  PlayerMovement& m() { return phone.movement(); }
  // At 60 frames a second, the default of 240 frames is four seconds. It returns whether the
  // condition came true in time.
  bool runUntil(const std::function<bool()>& done, int frames = 240) { return phone.engine.runUntil(done, frames); }

  // Puts the finger down, pulls it by `pull` (screen fractions) and holds it until ready.
  void drawTo(Vec2 pull) {
    const Vec2 to{origin.x + pull.x * HunterPhone::kWidth, origin.y + pull.y * HunterPhone::kHeight};
    // Finger 0 goes down and moves within one batch of touches. The finger then stays down, and
    // the test has to lift it.
    phone.touches({touch(0.01, 0, P::Began, origin), touch(0.08, 0, P::Moved, to)});
    ASSERT_TRUE(runUntil([&] { return m().bow().readyAttack; }));
  }
  // The pull is measured from origin, not from where the finger was last, so calls do not add up.
  // A finger must already be down from drawTo.
  void moveFinger(Vec2 pull) {
    const Vec2 to{origin.x + pull.x * HunterPhone::kWidth, origin.y + pull.y * HunterPhone::kHeight};
    phone.touches({touch(0.0, 0, P::Moved, to)});
    phone.engine.runFrames(2);
  }
  // Lifts finger 0 where the bow last saw it, so letting go does not change the aim.
  void lift() { phone.touches({touch(0.0, 0, P::Ended, Vec2(m().bow().attackPos.xy()))}); }
  // Collects the arrows that can still hurt; pooled, fading and spent ones are left out.
  std::vector<ArrowMovement*> flying() {
    std::vector<ArrowMovement*> out;
    for (ArrowMovement* a : phone.engine.scene().findObjectsOfType<ArrowMovement>())
      if (a->inattck) out.push_back(a);
    return out;
  }
  // Rebuilds the statistics with a plain bow of 20 and no growth, so that only the given skills
  // make a difference.
  void equip(const std::vector<int>& skills) {
    player->skillsEquipped = skills;
    ArmorInfo armor;
    armor.Defence = "10";
    armor.Max = "0|0|0|0";
    WeaponInfo bow;
    bow.Attack = "20";
    bow.Max = "0|0|0|0";
    player->setPlayerState(armor, bow, 0, 0);
  }
};

TEST_F(HunterBow, AHorizontalPullOfThirtyPercentGivesFullForceAndTenPercentTen) {
  drawTo({-0.30f, 0});
  phone.engine.runFrames(2);
  EXPECT_FLOAT_EQ(m().bow().forceValue, 30);
  // First value: angle 0 with nothing added, since the hunter faces right.
  EXPECT_FLOAT_EQ(phone.syn().synAttackDirection1, 0);    // straight ahead, facing right
  EXPECT_FLOAT_EQ(phone.syn().synAttackDirection2, -30);  // the finger is level with its start
  moveFinger({-0.10f, 0});
  EXPECT_FLOAT_EQ(m().bow().forceValue, 10);
  // Beyond 30 % the force no longer grows.
  moveFinger({-0.45f, 0});
  EXPECT_FLOAT_EQ(m().bow().forceValue, 30);
}

TEST_F(HunterBow, PullingBackwardTurnsTheHunterInsteadOfAiming) {
  drawTo({-0.10f, -0.05f});
  phone.engine.runFrames(3);
  // Read before the finger moves, to prove that the hunter was aiming and not already turning.
  const float aimed = m().bow().attackPosHolder->localRotation();
  EXPECT_GT(aimed, 0.0f);  // the finger below its start aims up
  moveFinger({0.15f, 0});  // now toward the front: more than 90 degrees from the facing
  // The turn may be under way or finished by now, depending on the frame, so either counts.
  EXPECT_TRUE(player->getComponent<Animator>()->getBool("FastTurn") ||
              !player->getComponent<CharacterController2D>()->m_FacingRight);
  ASSERT_TRUE(runUntil([&] { return !player->getComponent<CharacterController2D>()->m_FacingRight; }, 60));
  // Facing left the same pull points along the facing: the hunter aims again, the bow still drawn.
  phone.engine.runFrames(20);
  EXPECT_TRUE(m().bow().readyAttack);
  EXPECT_FALSE(player->getComponent<Animator>()->getBool("FastTurn"));
  // 200 stands for facing left and the angle itself is 0: the pull that pointed backward now lies
  // along the facing.
  EXPECT_NEAR(phone.syn().synAttackDirection1, 200, 1e-3f);
}

TEST_F(HunterBow, AHunterFacingLeftDrawsTheMirrorImageOfOneFacingRight) {
  // Positions relative to the hunter's root, so that where it stands does not enter the
  // comparison. The hand's parent serves as the elbow.
  auto elbowAndHand = [&] {
    const Vec3 root = player->transform().position();
    const Transform* hand = m().bow().sovlerWeapon->effector.get();
    return std::make_pair(hand->parent()->position() - root, hand->position() - root);
  };
  drawTo({-0.2f, -0.1f});
  phone.engine.runFrames(30);
  const auto right = elbowAndHand();
  lift();
  // The first shot has to be over completely before the turn, or the second draw would start
  // inside the first.
  ASSERT_TRUE(runUntil([&] { return !m().drawing() && !m().bow().attack; }, 120));
  m().turn();
  phone.engine.runFrames(5);
  // The same pull with x reversed, which is the mirror image when facing left.
  const Vec2 pull{0.2f, -0.1f};
  const Vec2 to{origin.x + pull.x * HunterPhone::kWidth, origin.y + pull.y * HunterPhone::kHeight};
  // Not drawTo, because this draw uses a second finger with the id 1.
  phone.touches({touch(0.01, 1, P::Began, origin), touch(0.08, 1, P::Moved, to)});
  ASSERT_TRUE(runUntil([&] { return m().bow().readyAttack; }));
  phone.engine.runFrames(30);
  const auto left = elbowAndHand();
  // Mirrored means that x changes its sign and y stays.
  EXPECT_NEAR(left.first.x, -right.first.x, 0.02f);
  EXPECT_NEAR(left.first.y, right.first.y, 0.02f);
  EXPECT_NEAR(left.second.x, -right.second.x, 0.02f);
  EXPECT_NEAR(left.second.y, right.second.y, 0.02f);
}

TEST_F(HunterBow, PullingTheStringCostsStaminaEachFrameAndItSpringsBackAfterTheShot) {
  m().stamina = 0.9f;
  drawTo({-0.2f, 0});
  const float before = m().stamina;
  phone.engine.runFrames(10);
  // Ten frames cost 0.008. If stamina recovered during the draw, the difference would be smaller.
  EXPECT_NEAR(before - m().stamina, 10 * 0.0008f, 1e-5f);  // no recovery while drawing
  // The string point was put on the drawing hand this frame, before the aim moved the arm.
  EXPECT_LT(Vec3::distance(m().bow().weaponStringPos->position(), m().bow().shootingHandPos->position()), 0.15f);
  lift();
  // Waits until the release has begun; the eight frames after it give the string time to spring
  // back.
  ASSERT_TRUE(runUntil([&] { return m().bow().attack && m().bow().readyAttack; }, 10));
  phone.engine.runFrames(8);
  const Vec3 rest = m().bow().weaponStringPos->localPosition();
  EXPECT_NEAR(rest.x, -1.88f, 0.05f);
  EXPECT_NEAR(rest.y, -0.3f, 0.05f);
}

TEST_F(HunterBow, ThreeArrowsLeaveAtZeroPlusFiveAndMinusFiveAndTheHandLosesOne) {
  equip({10021, 10031});
  ASSERT_EQ(player->stats().numArrowsToshoot, 3);
  drawTo({-0.25f, -0.05f});
  const int inHand = m().bow().num_arrow_onHand;
  lift();
  ASSERT_TRUE(runUntil([&] { return flying().size() == 3; }, 60));
  // Three arrows fly, but the hand pays for a single shot.
  EXPECT_EQ(m().bow().num_arrow_onHand, inHand - 1);
  const auto arrows = flying();
  auto angle = [](const ArrowMovement* a) {
    const Vec2 v = a->rb->velocity();
    return std::atan2(v.y, v.x) * mathf::kRad2Deg;
  };
  std::vector<float> turns;
  // The turns are measured from the first arrow found, so they read -5, 0 and 5 only if that one
  // is the straight arrow; measured from the +5 arrow they would be -10, -5 and 0. deltaAngle
  // keeps the result right across ±180 degrees.
  for (const ArrowMovement* a : arrows) turns.push_back(mathf::deltaAngle(angle(arrows[0]), angle(a)));
  std::sort(turns.begin(), turns.end());
  EXPECT_NEAR(turns[0], -5, 0.01f);
  EXPECT_NEAR(turns[1], 0, 0.01f);
  EXPECT_NEAR(turns[2], 5, 0.01f);
  for (const ArrowMovement* a : arrows) {
    EXPECT_NEAR(Vec3::distance(a->transform().position(), arrows[0]->transform().position()), 0, 1e-4f);
    // The spread turns the direction only; each arrow has the full speed.
    EXPECT_NEAR(a->rb->velocity().length(), m().bow().forceValue, 1e-3f);
    EXPECT_TRUE(a->realArrow);
  }
  // The extra arrows carry the strength their skills give: 0.5 of the bow's 20.
  std::vector<int> raw;
  // A critical hit has a different damage and comes by chance, so it is noted as -1 instead of its
  // number.
  for (const ArrowMovement* a : arrows) raw.push_back(a->critical ? -1 : a->rawdamage);
  // The two extra arrows count whether they are 10 or critical; the first carries 20 and counts
  // only when critical. So 20, 10, -1 gives 2, and -1, 10, 10 gives 3.
  EXPECT_EQ(std::count(raw.begin(), raw.end(), 10) + std::count(raw.begin(), raw.end(), -1), 2 + (raw[0] == -1));
}

TEST_F(HunterBow, WithoutTheSkillTheChargeStopsAtLevelTwo) {
  equip({});
  drawTo({-0.2f, 0});
  // Four seconds, long enough for a third level to show if it were allowed.
  phone.engine.runFrames(60 * 4);
  EXPECT_EQ(m().bow().chargeLevel, 2);
  lift();
  ASSERT_TRUE(runUntil([&] { return !flying().empty(); }, 60));
  EXPECT_EQ(flying()[0]->effect->localScale().x, 2.0f);  // the trail shows the level
}

TEST_F(HunterBow, WithTheSkillTheChargeReachesLevelThree) {
  equip({10020});
  // The statistic is one below the level it allows: 1 stops the bow at level 2, and 2 lets it
  // reach level 3.
  ASSERT_EQ(player->stats().chargeLevel, 2.0f);
  drawTo({-0.2f, 0});
  ASSERT_TRUE(runUntil([&] { return m().bow().chargeLevel == 2; }, 120));
  const double second = phone.engine.time().frameTime();
  ASSERT_TRUE(runUntil([&] { return m().bow().chargeLevel == 3; }, 240));
  EXPECT_GT(phone.engine.time().frameTime() - second, 0.2);  // at least the second wait
  // Unequipping the skill brings the maximum back at the next rebuild.
  equip({});
  EXPECT_EQ(player->stats().chargeLevel, 1.0f);
}

TEST_F(HunterBow, RunningOutOfStaminaWhileDrawingReleasesAtTheLevelReached) {
  equip({});
  drawTo({-0.2f, 0});
  ASSERT_TRUE(runUntil([&] { return m().bow().chargeLevel == 2; }, 120));
  // The extra half frame keeps the end away from an exact zero, where rounding could decide the
  // frame.
  m().stamina = 0.0008f * 10.5f;  // ten more frames of pulling
  ASSERT_TRUE(runUntil([&] { return m().tired; }, 20));
  // Being tired is noticed first; the release is looked for one frame later.
  phone.engine.frame();
  EXPECT_TRUE(m().bow().attack);  // let go without lifting the finger
  // The finger is still on the screen but no longer belongs to the bow.
  EXPECT_EQ(m().touches().attackTouch, -1);
  ASSERT_TRUE(runUntil([&] { return !flying().empty(); }, 60));
  EXPECT_EQ(flying()[0]->effect->localScale().x, 2.0f);
  // The level reached is also published, so other phones see the same shot.
  EXPECT_EQ(phone.syn().synAttackMovement, 2);
}

TEST_F(HunterBow, TheDottedPathIsWhereTheArrowFlies) {
  equip({});
  drawTo({-0.25f, -0.12f});  // up and forward, clear of the ground for a second
  phone.engine.runFrames(3);
  LineRenderer& line = *m().bow().arrowTrajectory;
  ASSERT_TRUE(line.gameObject().activeInHierarchy());
  ASSERT_EQ(line.positionCount(), 20);
  const Transform& a0 = *m().bow().arrows[0];
  // The arrow flies along the opposite of its visual up, hence the minus signs in the expected
  // points.
  const Vec2 u = BowAim::visualUp(a0);
  const float f = m().bow().forceValue;
  // Point k: 0.05 k seconds of flight at the launch speed along -up, under 29.43 units/s².
  for (int k : {0, 7, 19}) {
    // The last point, 19, lies 0.95 s ahead.
    const float t = 0.05f * static_cast<float>(k);
    const Vec3 expect = a0.position() + Vec3(-u.x * f * t, -u.y * f * t - 0.5f * 29.43f * t * t, 0);
    EXPECT_NEAR(line.getPosition(k).x, expect.x, 1e-3f);
    EXPECT_NEAR(line.getPosition(k).y, expect.y, 1e-3f);
  }
  std::vector<Vec3> path;
  // Copied before the release, because the line is hidden once the arrow flies.
  for (int k = 0; k < 20; ++k) path.push_back(line.getPosition(k));
  lift();
  ASSERT_TRUE(runUntil([&] { return !flying().empty(); }, 60));
  EXPECT_FALSE(line.gameObject().activeInHierarchy());
  ArrowMovement* arrow = flying()[0];
  const double launched = phone.engine.time().frameTime();
  // The physics integrates in 0.02 s steps, which sinks an arrow by about g × step × t / 2
  // below the exact curve; otherwise it flies along the dots.
  for (int k : {4, 10, 16}) {
    // Frames rarely fall exactly on a point's time. The tiny allowance keeps rounding from costing
    // a whole extra frame.
    ASSERT_TRUE(runUntil([&] { return phone.engine.time().frameTime() - launched >= 0.05 * k - 1e-6; }, 120));
    const double dt = phone.engine.time().frameTime() - launched - 0.05 * k;
    const Vec2 v = arrow->rb->velocity();
    // Moves the dot on by the time the frame is late, at the arrow's present velocity.
    const Vec3 shouldBe = path[static_cast<std::size_t>(k)] + Vec3(v.x, v.y, 0) * static_cast<float>(dt);
    const float t = 0.05f * static_cast<float>(k);
    EXPECT_NEAR(arrow->transform().position().x, shouldBe.x, 0.05f) << "k " << k;
    // At k = 16 the time is 0.8 s, and the steps put the arrow 0.5 × 29.43 × 0.02 × 0.8 = 0.235
    // below the dot.
    EXPECT_NEAR(arrow->transform().position().y, shouldBe.y - 0.5f * 29.43f * 0.02f * t, 0.06f) << "k " << k;
  }
}

TEST_F(HunterBow, AnArrowThatHitsTheGroundFadesInTwentyFramesAndIsBackInThePool) {
  equip({});
  ASSERT_EQ(m().bow().inactiveArrow->size(), 10u);
  // The finger is above its start, which aims down.
  drawTo({-0.2f, 0.1f});  // aimed down at the ground
  lift();
  ASSERT_TRUE(runUntil([&] { return !flying().empty(); }, 60));
  ArrowMovement* arrow = flying()[0];
  EXPECT_EQ(m().bow().inactiveArrow->size(), 9u);
  ASSERT_TRUE(runUntil([&] { return arrow->fading(); }, 120));
  EXPECT_FALSE(arrow->inattck);
  EXPECT_TRUE(arrow->rb->isKinematic());
  int frames = 0;
  // The limit of 40 ends the loop even if the arrow never fades away.
  while (arrow->gameObject().activeSelf() && frames < 40) {
    phone.engine.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(m().bow().inactiveArrow->size(), 10u);
  // Arrows return at the back and leave from the front, so the one just used is the last to fly
  // again.
  EXPECT_EQ(m().bow().inactiveArrow->back().get(), &arrow->gameObject());
  // From here on the arrow must be as good as new: the fade's transparency, the frozen body and
  // any changed layer would otherwise carry over to its next flight.
  EXPECT_EQ(arrow->gameObject().layer(), ArrowMovement::kFlyingLayer);
  EXPECT_FALSE(arrow->rb->isKinematic());
  EXPECT_EQ(arrow->gameObject().getComponentInChildren<SpriteRenderer>(true)->color().a, 1.0f);
}

TEST_F(HunterBow, ChangingTheBowRecoloursTheEffectsAndEmptiesThePool) {
  equip({});
  auto arrowPrefab = phone.engine.assets().load<Prefab>("Player/03/03Arrow");
  auto chargePrefab = phone.engine.assets().load<Prefab>("Player/03/03WC");
  WeaponCharge* before = m().bow().charge.get();
  const Color c1{0.2f, 0.4f, 0.9f, 1}, c2{0.9f, 0.1f, 0.1f, 1}, trajectory{0, 1, 0, 1};
  m().changeArrowType(arrowPrefab, trajectory, chargePrefab, c1, c2);
  // Pooled arrows are of the old kind, so they have to go; new ones come from the new prefab.
  EXPECT_TRUE(m().bow().inactiveArrow->empty());
  EXPECT_EQ(m().bow().arrow, arrowPrefab);
  ASSERT_TRUE(m().bow().charge);
  EXPECT_NE(m().bow().charge.get(), before);
  // The new charge effect must be tied to this hunter again, as the old one was.
  EXPECT_EQ(m().bow().charge->player.get(), &m());
  const Gradient& g = m().bow().arrowTrajectory->colorGradient();
  ASSERT_EQ(g.alphaKeys().size(), 3u);
  // The middle of the path is the half-transparent 150 of 255, about 0.59.
  EXPECT_FLOAT_EQ(g.alphaKeys()[1].alpha, 150.0f / 255.0f);
  EXPECT_EQ(g.colorKeys()[0].color, trajectory);
  auto* glow1 = m().bow().arrowEffect->gameObject().child(1)->getComponent<ParticleSystem>();
  ASSERT_EQ(glow1->colorOverLifetime.colorKeys().size(), 3u);
  // Only the colours of the glow are replaced.
  EXPECT_EQ(glow1->colorOverLifetime.colorKeys()[2].color, c2);
  EXPECT_FLOAT_EQ(glow1->colorOverLifetime.colorKeys()[1].time, 0.39f);
  EXPECT_EQ(glow1->colorOverLifetime.alphaKeys().size(), 2u);  // the fade is kept
  // The arrow on the bow shows the new picture after the next frame.
  phone.engine.frame();
  EXPECT_EQ(m().bow().arrows[0]->gameObject().getComponentInChildren<SpriteRenderer>(true)->sprite(),
            arrowPrefab->root().getComponentInChildren<SpriteRenderer>(true)->sprite());
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Arrows taken from a hunter's pool and loosed by hand at things in the scene.
class ArrowContacts : public ::testing::Test {
 protected:
  test::HunterPhone phone{"arrows"};
  PlayerState* player = nullptr;
  void SetUp() override {
    player = phone.startHunting();
    ASSERT_NE(player, nullptr);
    ArmorInfo armor;
    WeaponInfo bow;
    bow.Attack = "30";
    // A bow of 30 at level 0, so a normal arrow carries exactly 30.
    player->setPlayerState(armor, bow, 0, 0);
  }
  PlayerMovement& m() { return phone.movement(); }
  // Flying right, level, from (x, y).
  ArrowMovement& loose(float x, float y, float speed = 20) {
    // Takes the front arrow out of the pool as the bow does; the scene still holds the object
    // after pop_front.
    GameObject* go = m().bow().inactiveArrow->front().get();
    m().bow().inactiveArrow->pop_front();
    ArrowMovement& a = *go->getComponent<ArrowMovement>();
    // Turned by 90 degrees the arrow's up points left, so a speed of -20 along up sends it right.
    a.launch({x, y, 0}, 90, {0.1f, 0.1f, 0.1f}, -speed, true, 0, {0, 0}, {0, 0, 0, 0, 0}, {0, 0}, 1);
    return a;
  }
  // The wall is centred at height 1.5 and 0.3 wide. At x = 3 its near face is at 2.85, so an arrow
  // from x = 1 at speed 20 arrives after about 0.09 s, well within the 30 frames the tests allow.
  GameObject& wall(float x, int layer) {
    GameObject& w = phone.engine.scene().createGameObject("Wall");
    w.setLayer(layer);
    w.transform().setPosition({x, 1.5f, 0});
    w.addComponent<BoxCollider2D>().setSize({0.3f, 2});
    return w;
  }
  bool runUntil(const std::function<bool()>& done, int frames = 120) { return phone.engine.runUntil(done, frames); }
};

TEST_F(ArrowContacts, ADroppedArrowInTheWayMakesItHarmlessButItFliesOn) {
  wall(3, ArrowMovement::kDroppedLayer);
  ArrowMovement& a = loose(1, 1.5f);
  EXPECT_EQ(a.rawdamage, 30);
  EXPECT_NEAR(a.rb->velocity().x, 20, 1e-4f);  // it flies along -up
  ASSERT_TRUE(runUntil([&] { return !a.inattck; }, 30));
  // It only loses its power to hurt: the body stays free and no fade starts.
  EXPECT_FALSE(a.fading());
  EXPECT_FALSE(a.rb->isKinematic());
}

// Only an arrow still in flight glances off a dropped arrow; a harmless one meets it as it would
// any other solid thing.
TEST_F(ArrowContacts, AHarmlessArrowBouncesOffADroppedArrowIntoAFade) {
  struct Case {
    const char* name;
    bool harmless;  // at launch
  };
  for (const Case c : {Case{"InFlight", false}, Case{"Harmless", true}}) {
    SCOPED_TRACE(c.name);
    GameObject& dropped = wall(3, ArrowMovement::kDroppedLayer);
    ArrowMovement& a = loose(1, 1.5f);
    // Counted after the arrow has left, so one more means that it came back.
    const std::size_t pooled = m().bow().inactiveArrow->size();
    // Made harmless before it meets the wall, so the contact itself finds a spent arrow.
    if (c.harmless) a.inattck = false;
    // The harmless arrow has inattck false from the start, so for it only the fade can end the
    // wait.
    ASSERT_TRUE(runUntil([&] { return a.fading() || (!c.harmless && !a.inattck); }, 30));
    EXPECT_FALSE(a.inattck);
    EXPECT_EQ(a.fading(), c.harmless);
    EXPECT_EQ(a.rb->isKinematic(), c.harmless);
    // It came to rest on the near side instead of passing through.
    EXPECT_LT(a.transform().position().x, 3.0f);
    if (c.harmless) {
      EXPECT_EQ(a.rb->velocity(), Vec2(0, 0));
      ASSERT_TRUE(runUntil([&] { return !a.gameObject().activeSelf(); }, 30));
      EXPECT_EQ(m().bow().inactiveArrow->size(), pooled + 1);
    }
    // The wall has to be gone before the next case builds its own in the same place.
    phone.engine.scene().destroy(dropped);
    phone.engine.frame();
  }
}

TEST_F(ArrowContacts, AnyOtherWallBouncesItIntoAFade) {
  wall(3, 0);
  ArrowMovement& a = loose(1, 1.5f);
  ASSERT_TRUE(runUntil([&] { return !a.inattck; }, 30));
  EXPECT_TRUE(a.fading());
  EXPECT_TRUE(a.rb->isKinematic());
  EXPECT_EQ(a.rb->velocity(), Vec2(0, 0));
  ASSERT_TRUE(runUntil([&] { return !a.gameObject().activeSelf(); }, 30));
  // The pool is back at its full ten.
  EXPECT_EQ(m().bow().inactiveArrow->size(), 10u);
}

TEST_F(ArrowContacts, StuckThenShakenOffThenFadedAway) {
  // Height 3 is above the walls' place, so the arrow meets nothing by itself and the test decides
  // what happens.
  ArrowMovement& a = loose(1, 3);
  phone.engine.runFrames(2);
  GameObject& zone = phone.engine.scene().createGameObject("Zone");
  // The arrow hangs on another object, as one stuck in a moving body would.
  a.gameObject().setParent(&zone);
  a.stop();
  EXPECT_TRUE(a.rb->isKinematic());
  EXPECT_EQ(a.rb->velocity(), Vec2(0, 0));
  // Whether the hit is critical is left to chance, so the effect to look for depends on the arrow.
  EXPECT_TRUE((a.critical ? a.critialEffect : a.hitEffect)->gameObject().activeSelf());
  EXPECT_TRUE(a.effect->gameObject().activeSelf());
  phone.engine.runFrames(20);  // 0.33 s
  EXPECT_FALSE(a.effect->gameObject().activeSelf());
  EXPECT_EQ(a.gameObject().parent(), &zone);
  // Shaking off undoes the sticking: no parent, a free body, and the layer that makes other arrows
  // lose their power on it.
  a.drop();
  EXPECT_EQ(a.gameObject().parent(), nullptr);
  EXPECT_EQ(a.gameObject().layer(), ArrowMovement::kDroppedLayer);
  EXPECT_FALSE(a.rb->isKinematic());
  phone.engine.runFrames(10);
  EXPECT_LT(a.rb->velocity().y, -1);  // falling, and turned to where it falls
  // The flight direction is the opposite of up, so an arrow falling straight down has its up
  // pointing at the sky.
  EXPECT_NEAR(a.transform().up().y, 1, 0.05f);
  a.arrowDisappear();
  ASSERT_TRUE(runUntil([&] { return !a.gameObject().activeSelf(); }, 30));
  // The dropped layer must not last into the pool, or the next launch would start as a dropped
  // arrow.
  EXPECT_EQ(a.gameObject().layer(), ArrowMovement::kFlyingLayer);
  EXPECT_EQ(m().bow().inactiveArrow->size(), 10u);
}

TEST_F(ArrowContacts, AHardShellDeflectsItHarmlessly) {
  ArrowMovement& a = loose(1, 3);
  phone.engine.runFrames(2);
  a.hardshellHit();
  EXPECT_FALSE(a.inattck);
  EXPECT_TRUE(a.fading());
  EXPECT_EQ(a.rb->velocity(), Vec2(0, 0));
  // Fading twice never puts one arrow in the pool twice.
  a.arrowDisappear();
  ASSERT_TRUE(runUntil([&] { return !a.gameObject().activeSelf(); }, 30));
  // Longer than the 20 frames of a fade, so a second one would have ended and left eleven arrows
  // in the pool.
  phone.engine.runFrames(25);
  EXPECT_EQ(m().bow().inactiveArrow->size(), 10u);
}

TEST_F(ArrowContacts, TheHuntersPooledArrowsGoWithIt) {
  // Inactive arrows are included, since all ten are resting in the pool.
  EXPECT_EQ(phone.engine.scene().findObjectsOfType<ArrowMovement>(true).size(), 10u);
  phone.network->stopServer();  // the network game ends and takes the hunter
  phone.engine.runFrames(2);
  // Pooled arrows are separate objects in the scene, so they have to be removed along with their
  // hunter or they would stay behind.
  EXPECT_EQ(phone.engine.scene().findObjectsOfType<ArrowMovement>(true).size(), 0u);
}

}  // namespace
}  // namespace tf
