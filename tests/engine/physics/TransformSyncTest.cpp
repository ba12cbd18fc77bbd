/*
 * Checks that transforms and physics bodies agree whichever side moved last: code moving an object
 * or its parent, the step moving a body, or a change of parent or of the body's enabled state.
 * Positions are read twice, from the transform and by casting a ray, because a transform can look
 * right while the collider stayed behind. Expected positions are speed times steps times the fixed
 * step, and ray hits are those less half a width.
 */
#include "PhysicsTestKit.h"

#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using testing::bodyOf;
using testing::PhysicsScene;

// Where a ray along +x at height y first meets something: the physics' own view of the scene.
float firstHitX(PhysicsScene& s, float y) {
  // The ray covers x from -50 to 150. A miss returns -1000, far outside that, so it fails a
  // comparison with any expected position here.
  const RaycastHit2D hit = s.world().raycast({-50, y}, {1, 0}, 200);
  return hit ? hit.point.x : -1000;
}

TEST(TransformSync, KinematicChildFollowsAParentMovedByCode) {
  PhysicsScene s;
  GameObject& carrier = s.empty("carrier", {0, 0});
  GameObject& rider = s.empty("rider", {1, 0}, &carrier);
  Rigidbody2D& rb = rider.addComponent<Rigidbody2D>();
  // Kinematic, so gravity does not pull the rider away from the carrier.
  rb.setKinematic(true);
  rider.addComponent<BoxCollider2D>();
  for (int i = 0; i < 30; ++i) {
    carrier.transform().translate({0.1f, 0.05f, 0});
    s.frames(1);
  }
  // Thirty moves of 0.1 and 0.05 add up to 3 and 1.5, on top of the rider's own 1 in x.
  EXPECT_NEAR(rider.transform().position().x, 4, 1e-4f);
  EXPECT_NEAR(rider.transform().position().y, 1.5f, 1e-4f);
  EXPECT_NEAR(rider.transform().localPosition().x, 1, 1e-4f);
  EXPECT_NEAR(firstHitX(s, 1.5f), 3.5f, 0.012f);  // the body went along, not only the picture
}

TEST(TransformSync, KinematicBodyStuckInAMovingBodyFollowsItWithoutLag) {
  // An arrow that hit a monster's zone is made kinematic and parented to the zone.
  PhysicsScene s;
  GameObject& monster = s.spawn("Monster", {0, 0});
  bodyOf(monster).setVelocity({3, 1});
  GameObject& arrow = s.empty("arrow", {1.5f, 3});
  Rigidbody2D& rb = arrow.addComponent<Rigidbody2D>();
  arrow.addComponent<BoxCollider2D>().setSize({0.2f, 0.2f});
  s.frames(2);
  rb.setKinematic(true);
  // A kinematic body still moves by its own velocity, so speed left from before would add to the
  // parent's motion and make the arrow drift.
  rb.setVelocity({0, 0});
  arrow.setParent(monster.find("HitZone"));
  // Taken after parenting and compared after every step, so a lag of even one step shows: the
  // monster covers 0.06 in x per step.
  const Vec3 offset = arrow.transform().position() - monster.transform().position();
  for (int i = 0; i < 40; ++i) {
    s.frames(1);
    const Vec3 now = arrow.transform().position() - monster.transform().position();
    ASSERT_NEAR(now.x, offset.x, 1e-4f) << "step " << i;
    ASSERT_NEAR(now.y, offset.y, 1e-4f) << "step " << i;
  }
  // 42 steps are the 2 before parenting and the 40 in the loop: 3 * 42 * 0.02 = 2.52. Carrying the
  // arrow must not slow the monster.
  EXPECT_NEAR(monster.transform().position().x, 3 * 42 * PhysicsScene::kStep, 1e-3f);
  EXPECT_NEAR(firstHitX(s, arrow.transform().position().y), arrow.transform().position().x - 0.1f, 0.012f);
}

TEST(TransformSync, ABodyMovedByCodeIsPickedUpBeforeTheStep) {
  PhysicsScene s;
  GameObject& crate = s.spawn("Crate", {0, 0});
  Rigidbody2D& rb = bodyOf(crate);
  rb.setGravityScale(0);
  rb.setVelocity({1, 0});
  s.frames(5);
  // The step starts from the new place and adds one step of motion, 1 * 0.02, giving 10.02. Had
  // the body kept its old pose, the step would have written it back over the teleport.
  crate.transform().setPosition({10, 4, 0});
  crate.transform().setRotation(90);
  s.frames(1);
  EXPECT_NEAR(crate.transform().position().x, 10 + PhysicsScene::kStep, 1e-4f);
  EXPECT_NEAR(crate.transform().position().y, 4, 1e-5f);
  EXPECT_NEAR(crate.transform().rotation(), 90, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 1, 1e-6f);  // a teleport keeps the velocity
  EXPECT_NEAR(firstHitX(s, 4), 9.5f + PhysicsScene::kStep, 0.012f);
}

TEST(TransformSync, AColliderParentedUnderABodyJoinsIt) {
  PhysicsScene s;
  GameObject& crate = s.spawn("Crate", {0, 0});
  bodyOf(crate).setGravityScale(0);
  GameObject& plank = s.empty("plank", {3, 0});
  Collider2D& c = plank.addComponent<BoxCollider2D>();
  s.frames(1);
  EXPECT_EQ(c.attachedRigidbody(), nullptr);  // static for now

  plank.setParent(&crate);
  // Checked with no frame in between: the collider changes its body as soon as the parent changes.
  EXPECT_EQ(c.attachedRigidbody(), &bodyOf(crate));
  // 25 steps at 2 units a second lift crate and plank by 2 * 25 * 0.02 = 1.
  bodyOf(crate).setVelocity({0, 2});
  s.frames(25);
  EXPECT_NEAR(plank.transform().position().y, 1, 1e-3f);
  EXPECT_NEAR(firstHitX(s, 1), -0.5f, 0.012f);                                 // the crate itself
  EXPECT_NEAR(s.world().raycast({3, 10}, {0, -1}, 20).point.y, 1.5f, 0.012f);  // the plank on top of it

  plank.setParent(nullptr);  // and static again once it leaves
  // The crate keeps rising during these frames. A plank still attached would end near 2 instead of
  // staying at 1.
  s.frames(25);
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  EXPECT_NEAR(plank.transform().position().y, 1, 1e-3f);
}

TEST(TransformSync, DisablingTheBodyLeavesItsCollidersStatic) {
  PhysicsScene s;
  GameObject& crate = s.spawn("Crate", {0, 5});
  s.frames(5);
  bodyOf(crate).setEnabled(false);
  // The resting height is wherever the fall had got to, so it is read after disabling rather than
  // worked out.
  const float y = crate.transform().position().y;
  s.frames(10);
  EXPECT_FLOAT_EQ(crate.transform().position().y, y);
  EXPECT_EQ(crate.getComponent<Collider2D>()->attachedRigidbody(), nullptr);
  // The collider must remain in the world without its body, and at the height where the crate
  // stopped.
  EXPECT_NEAR(firstHitX(s, y), -0.5f, 0.012f);
  bodyOf(crate).setEnabled(true);
  s.frames(10);
  EXPECT_LT(crate.transform().position().y, y - 0.1f);
}

}  // namespace
}  // namespace tf
