/*
 * Poses a two-bone limb with TwoBoneIkSolver and measures the result in world space, so parent
 * scale, mirroring and rotation are all part of what is checked. Limb builds the transform chain
 * and hands the solver its effector and target; the tests then call solve() directly or let a
 * frame run it. The last test takes the same wiring from a prefab with an animator at work.
 */
#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/animation/TwoBoneIkSolver.h"
#include "engine/assets/Prefab.h"

#include <cmath>

namespace tf {
namespace {

// Positive when b points counter-clockwise of a, negative when clockwise and 0 when the two are
// parallel: (1, 0) and (0, 1) give 1.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A shoulder holding an upper bone of length 2 and a lower bone of length 1.5.
struct Limb {
  explicit Limb(Engine& e, Vec3 shoulderScale = {1, 1, 1}, float shoulderTurn = 0) {
    GameObject& shoulder = e.scene().createGameObject("Shoulder");
    shoulder.transform().setLocalPosition({1, 1});
    shoulder.transform().setLocalScale(shoulderScale);
    shoulder.transform().setLocalRotation(shoulderTurn);
    upper = &e.scene().createGameObject("Upper", &shoulder).transform();
    upper->setLocalRotation(30);
    lower = &e.scene().createGameObject("Lower", &upper->gameObject()).transform();
    lower->setLocalPosition({2, 0});
    lower->setLocalRotation(-50);
    tip = &e.scene().createGameObject("Tip", &lower->gameObject()).transform();
    tip->setLocalPosition({1.5f, 0});
    target = &e.scene().createGameObject("Target").transform();
    // The solver sits on the shoulder, above both bones, and is given only the two ends of the
    // problem: the tip to move and the target to reach.
    solver = &shoulder.addComponent<TwoBoneIkSolver>();
    solver->effector = tip;
    solver->target = target;
  }
  Vec2 root() const { return upper->position().xy(); }
  Vec2 joint() const { return lower->position().xy(); }
  Vec2 end() const { return tip->position().xy(); }

  Transform* upper;
  Transform* lower;
  Transform* tip;
  Transform* target;
  TwoBoneIkSolver* solver;
};

TEST(TwoBoneIk, ReachesAReachableTargetBendingTheWayAsked) {
  // At scale 1 the tip can be between 2 - 1.5 = 0.5 and 2 + 1.5 = 3.5 from the shoulder at (1, 1).
  // The target (5, 4) is 5 away, so only the doubled limb, with a reach of 7, gets there.
  const struct {
    Vec3 scale;
    float turn;
    Vec2 target;
  } cases[] = {
      {{1, 1, 1}, 0, {3, 2}},       {{1, 1, 1}, 0, {-1, 0.5f}}, {{1, 1, 1}, 70, {1.2f, -1.3f}},
      {{-1, 1, 1}, 0, {3, 2}},      {{-1, 1, 1}, 25, {0, 3}},   {{2, 2, 1}, 0, {5, 4}},  // a scaled limb is longer
      {{1, 1, 1}, 0, {1.3f, 1.4f}},                                                      // close in: the limb folds up
  };
  for (const auto& c : cases) {
    for (bool flip : {false, true}) {
      Engine e;
      Limb limb(e, c.scale, c.turn);
      limb.target->setPosition(c.target);
      limb.solver->flip = flip;
      ASSERT_TRUE(limb.solver->solve());
      const std::string where = "target (" + std::to_string(c.target.x) + ", " + std::to_string(c.target.y) +
                                "), shoulder scale x " + std::to_string(c.scale.x) + (flip ? ", flipped" : "");
      EXPECT_LT(Vec2::distance(limb.end(), c.target), 1e-3f) << where;
      // Solving may turn the bones but not stretch them, so the upper bone keeps its length of 2
      // times the scale. The absolute value keeps a mirrored scale from giving a negative length.
      EXPECT_NEAR(Vec2::distance(limb.root(), limb.joint()), 2 * std::fabs(c.scale.y), 1e-4f) << where;
      // Counter-clockwise of the root-to-target line unless flipped.
      const float side = cross(c.target - limb.root(), limb.joint() - limb.root());
      // The side is measured in world space, so a shoulder mirrored by scale x -1 must still bend
      // the same way for the same flip.
      EXPECT_EQ(side > 0, !flip) << where;
    }
  }
}

TEST(TwoBoneIk, PointsStraightAtAnUnreachableTarget) {
  for (Vec3 scale : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}}) {
    Engine e;
    Limb limb(e, scale, 10);
    // The offset from the shoulder is (-7, 8), about 10.6 long and far beyond the reach of 3.5.
    limb.target->setPosition({-6, 9});
    limb.solver->solve();
    const Vec2 aim = (Vec2{-6, 9} - limb.root()).normalized();
    for (Vec2 bone : {limb.joint() - limb.root(), limb.end() - limb.joint()}) {
      EXPECT_NEAR(cross(aim, bone.normalized()), 0, 1e-4f) << "scale x " << scale.x;
      // A zero cross product also fits a bone pointing directly away from the target; the positive
      // dot product rules that out.
      EXPECT_GT(Vec2::dot(aim, bone), 0) << "scale x " << scale.x;
    }
    EXPECT_NEAR(Vec2::distance(limb.root(), limb.end()), 3.5f, 1e-4f);
  }
}

TEST(TwoBoneIk, SolvesAfterTheAnimatorsEachFrameWhileEnabled) {
  Engine e;
  Limb limb(e);
  limb.target->setPosition({2.5f, 3});
  e.frame();
  EXPECT_LT(Vec2::distance(limb.end(), {2.5f, 3}), 1e-3f);
  limb.solver->setEnabled(false);
  // This target is about 1.41 from the shoulder and within reach, so a solver that still ran would
  // visibly move the tip.
  limb.target->setPosition({0, 0});
  e.frame();
  EXPECT_LT(Vec2::distance(limb.end(), {2.5f, 3}), 1e-3f);  // a disabled solver leaves the pose
}

TEST(TwoBoneIk, WiredFromAPrefab) {
  Engine e(animationFixtures());
  registerAnimationModule(e);
  e.components().add<Recorder>("Recorder");
  GameObject& go = e.assets().load<Prefab>("Prefabs/Puppet")->instantiate(e.scene());
  auto* solver = go.find("Limb")->getComponent<TwoBoneIkSolver>();
  ASSERT_NE(solver, nullptr);
  EXPECT_EQ(solver->effector.get(), &go.find("Limb/Upper/Lower/Tip")->transform());
  EXPECT_TRUE(solver->flip);
  e.frame();  // the animator moves the root and scales Body, which carries the target
  // Read after the frame because the animation moves the target too; a solver that ran before the
  // animator would have aimed at the old place.
  const Vec2 target = go.find("Body/Reach")->transform().position().xy();
  EXPECT_LT(Vec2::distance(solver->effector->position().xy(), target), 1e-3f);
}

}  // namespace
}  // namespace tf
