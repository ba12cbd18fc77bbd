/*
 * Checks how bodies move without touching anything, against values worked out by hand for a fixed
 * time step. Each test spawns prefabs into a new PhysicsScene, sets the body through its
 * Rigidbody2D, runs a number of frames and compares velocity and position with the formula. The
 * expected numbers count on one physics step per frame. Impulses are checked before the next frame
 * and forces after it, since that is where the two differ.
 */
#include "PhysicsTestKit.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using testing::bodyOf;
using testing::PhysicsScene;

// The length of one step. The tables and distances below work out with 0.02 s, or 50 steps a
// second.
constexpr float kDt = PhysicsScene::kStep;

TEST(BodyMotion, FallsTheDistanceItsGravityScaleSays) {
  // Semi-implicit Euler from rest: v_n = -g s n dt, y_n = y0 - g s dt^2 n (n + 1) / 2.
  for (float scale : {1.0f, 0.5f, 2.0f, 3.0f, 0.0f, -1.0f}) {
    SCOPED_TRACE(scale);
    PhysicsScene s;
    GameObject& crate = s.spawn("Crate", {0, 100});
    bodyOf(crate).setGravityScale(scale);
    const int n = 50;
    s.frames(n);
    const float g = PhysicsWorld::kGravity * scale;
    EXPECT_NEAR(bodyOf(crate).velocity().y, -g * n * kDt, 1e-3f);
    // With 50 steps of 0.02 s the fall is 0.0004 * 1275 = 0.51 g. The textbook g t^2 / 2 would
    // give 0.5 g and miss by more than the tolerance.
    EXPECT_NEAR(crate.transform().position().y, 100 - g * kDt * kDt * n * (n + 1) / 2, 2e-3f);
    EXPECT_FLOAT_EQ(crate.transform().position().x, 0);
  }
}

TEST(BodyMotion, DampingHoldsAFallToTheSpeedWhereTheAirBalancesGravity) {
  PhysicsScene s;
  GameObject& free = s.spawn("Crate", {0, 1000});
  GameObject& damped = s.spawn("Crate", {5, 1000});
  bodyOf(damped).setLinearDamping(3);
  s.frames(300);
  EXPECT_NEAR(bodyOf(free).velocity().y, -PhysicsWorld::kGravity * 300 * kDt, 1e-2f);
  // The speed settles where damping takes away as much as gravity adds, 3 v = g, so v = g / 3.
  // After 300 steps, or six seconds, what is left of the start is far below the tolerance.
  EXPECT_NEAR(bodyOf(damped).velocity().y, -PhysicsWorld::kGravity / 3, 1e-3f);
  EXPECT_FLOAT_EQ(bodyOf(damped).linearDamping(), 3);
}

TEST(BodyMotion, KinematicBodyIgnoresGravityAndForces) {
  PhysicsScene s;
  GameObject& crate = s.spawn("Crate", {0, 10});
  Rigidbody2D& rb = bodyOf(crate);
  rb.setKinematic(true);
  rb.addForce({0, 500});
  rb.addForce({50, 0}, ForceMode2D::Impulse);
  s.frames(30);
  // Compared exactly: neither the force nor the impulse may leave even a small trace.
  EXPECT_EQ(rb.velocity(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(crate.transform().position().y, 10);

  rb.setVelocity({2, 0});  // a kinematic body still moves at the velocity it is given
  s.frames(25);
  EXPECT_NEAR(crate.transform().position().x, 2 * 25 * kDt, 1e-4f);
  EXPECT_FLOAT_EQ(crate.transform().position().y, 10);
}

TEST(BodyMotion, SwitchedToKinematicMidFallItStaysPut) {
  PhysicsScene s;
  GameObject& crate = s.spawn("Crate", {0, 10});
  Rigidbody2D& rb = bodyOf(crate);
  s.frames(20);
  ASSERT_LT(rb.velocity().y, -1);
  rb.setKinematic(true);
  // A kinematic body keeps moving at its velocity, so the speed of the fall must be cleared by
  // hand for it to stay put.
  rb.setVelocity({0, 0});
  rb.setAngularVelocity(0);
  const float y = crate.transform().position().y;
  s.frames(40);
  EXPECT_EQ(rb.velocity(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(crate.transform().position().y, y);

  rb.setKinematic(false);  // and falls again once dynamic, with its mass back
  s.frames(10);
  // The fall starts again from zero speed, so ten steps give exactly 0.2 g.
  EXPECT_NEAR(rb.velocity().y, -PhysicsWorld::kGravity * 10 * kDt, 1e-3f);
  rb.addForce({4, 0}, ForceMode2D::Impulse);
  // Read without a frame in between, as an impulse changes the velocity at once by impulse / mass.
  EXPECT_NEAR(rb.velocity().x, 4 / rb.mass(), 1e-5f);
}

// One row of the table: a push on a resting body and the velocity expected on each side of the
// next step.
struct Push {
  const char* name;
  ForceMode2D mode;
  Vec2 force;
  float mass;
  Vec2 velocityBeforeStep;  // an impulse acts at once
  Vec2 velocityAfterStep;   // a force acts over one step, then is cleared
};

TEST(BodyMotion, ForcesAndImpulsesFollowTheSetMass) {
  // An impulse gives force / mass, so 4 on a mass of 8 makes 0.5. A force also takes the step's
  // length: 100 / 2 * 0.02 = 1, and on a mass of 0.5 it makes 4.
  const Push cases[] = {
      {"impulse", ForceMode2D::Impulse, {4, -2}, 2, {2, -1}, {2, -1}},
      {"impulse on a heavy body", ForceMode2D::Impulse, {4, 0}, 8, {0.5f, 0}, {0.5f, 0}},
      {"force", ForceMode2D::Force, {100, 50}, 2, {0, 0}, {1, 0.5f}},
      {"force on a light body", ForceMode2D::Force, {100, 0}, 0.5f, {0, 0}, {4, 0}},
  };
  for (const Push& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& crate = s.spawn("Crate", {0, 0});
    Rigidbody2D& rb = bodyOf(crate);
    // Without gravity the velocities read below come from the push alone.
    rb.setGravityScale(0);
    rb.setMass(c.mass);
    s.frames(1);
    rb.addForce(c.force, c.mode);
    EXPECT_NEAR(rb.velocity().x, c.velocityBeforeStep.x, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, c.velocityBeforeStep.y, 1e-5f);
    s.frames(1);
    EXPECT_NEAR(rb.velocity().x, c.velocityAfterStep.x, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, c.velocityAfterStep.y, 1e-4f);
    s.frames(3);  // nothing more once the force is spent
    EXPECT_NEAR(rb.velocity().x, c.velocityAfterStep.x, 1e-4f);
  }
}

TEST(BodyMotion, OffCentreImpulseSpinsByTheShapesInertiaUnlessRotationIsFrozen) {
  // A 1 x 1 box of mass 2 has I = m (w^2 + h^2) / 12 = 1/3; an impulse of 1 at arm 1 gives 3 rad/s.
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    PhysicsScene s;
    GameObject& crate = s.spawn("Crate", {5, 0});
    Rigidbody2D& rb = bodyOf(crate);
    rb.setGravityScale(0);
    rb.setFreezeRotation(frozen);
    s.frames(1);
    // The point lies one unit to the right of the centre at x = 5, so the arm is 1 and the upward
    // impulse turns the box counterclockwise.
    rb.addForceAtPosition({0, 1}, {6, 0}, ForceMode2D::Impulse);
    // The linear part is 1 / 2 = 0.5 with or without frozen rotation; freezing takes away the spin
    // alone.
    EXPECT_NEAR(rb.velocity().y, 0.5f, 1e-5f);
    EXPECT_NEAR(rb.angularVelocity(), frozen ? 0.0f : 3 * mathf::kRad2Deg, 1e-2f);
    s.frames(10);
    // Angles are in degrees: 3 rad/s is about 172 degrees a second, so ten steps turn the box by
    // about 34.
    EXPECT_NEAR(crate.transform().rotation(), frozen ? 0.0f : 3 * mathf::kRad2Deg * 10 * kDt, 0.05f);
  }
}

TEST(BodyMotion, SleepingAndUnsimulatedBodiesStayWhereTheyAre) {
  PhysicsScene s;
  GameObject& sleeper = s.spawn("Crate", {0, 10});
  GameObject& frozen = s.spawn("Crate", {5, 10});
  s.frames(1);
  bodyOf(sleeper).sleep();
  bodyOf(frozen).setSimulated(false);
  EXPECT_FALSE(bodyOf(sleeper).isAwake());
  // Taken after the first frame, in which both crates have already fallen a little.
  const float y0 = sleeper.transform().position().y, y1 = frozen.transform().position().y;
  s.frames(20);
  EXPECT_FLOAT_EQ(sleeper.transform().position().y, y0);
  EXPECT_FLOAT_EQ(frozen.transform().position().y, y1);

  bodyOf(sleeper).wakeUp();
  bodyOf(frozen).setSimulated(true);
  s.frames(20);
  EXPECT_LT(sleeper.transform().position().y, y0 - 0.5f);
  EXPECT_LT(frozen.transform().position().y, y1 - 0.5f);
}

TEST(BodyMotion, ValuesSetWhileInactiveTakeEffectOnActivation) {
  PhysicsScene s;
  GameObject& crate = s.spawn("Crate", {0, 0});
  crate.setActive(false);
  Rigidbody2D& rb = bodyOf(crate);
  rb.setGravityScale(0);
  rb.setVelocity({3, 0});
  s.frames(10);
  EXPECT_FLOAT_EQ(crate.transform().position().x, 0);
  // While the object is inactive the world holds no body for it, so the values set above have to
  // be kept by the component.
  EXPECT_EQ(s.world().bodyCount(), 0u);

  crate.setActive(true);
  s.frames(10);
  EXPECT_NEAR(crate.transform().position().x, 3 * 10 * kDt, 1e-4f);

  crate.setActive(false);  // and a body taken out keeps its velocity for when it comes back
  crate.setActive(true);
  // No frame runs between the two switches, so the velocity must survive the removal of the body
  // itself.
  EXPECT_NEAR(rb.velocity().x, 3, 1e-6f);
}

}  // namespace
}  // namespace tf
