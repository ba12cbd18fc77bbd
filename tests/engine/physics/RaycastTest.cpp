/*
 * Casts rays into small scenes built for the purpose and compares what comes back with distances
 * worked out by hand from position, size, scale and rotation. The first tests cover filtering and
 * geometry. The later ones cover state: triggers, disabled or moved colliders, shapes scaled to
 * nothing, and input that describes no ray at all. Most rays run along +x from the origin, so the
 * expected distance is the x of the surface facing it.
 */
#include "PhysicsTestKit.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tf {
namespace {

using testing::PhysicsScene;

// Adds no rigidbody and keeps the collider's default 1 x 1 size, so a box at x = 2 presents its
// near side at 1.5. The expected distances below rest on that half unit.
GameObject& box(PhysicsScene& s, const char* name, Vec2 at, const char* layer) {
  GameObject& go = s.empty(name, at);
  go.setLayer(s.layer(layer));
  go.addComponent<BoxCollider2D>();
  return go;
}

TEST(Raycast, HitsOnlyLayersInItsMaskAndReturnsTheClosest) {
  PhysicsScene s;
  box(s, "near enemy", {2, 0}, "Enemy");
  box(s, "player", {4, 0}, "Player");
  box(s, "far enemy", {6, 0}, "Enemy");
  struct Case {
    const char* name;
    std::uint32_t mask;
    float distance;
    const char* expected;  // nullptr: no hit
    float at;
  };
  const auto mask = [&](std::initializer_list<std::string_view> names) {
    return LayerMask::getMask(s.engine.settings(), names);
  };
  // Each distance is the box centre less 0.5. The player stands behind the near enemy, so "players
  // only" also shows that a masked-out box does not block the ray. "too short" ends at 1.4, just
  // before the first side at 1.5.
  const Case cases[] = {
      {"everything", LayerMask::kEverything, 10, "near enemy", 1.5f},
      {"players only", mask({"Player"}), 10, "player", 3.5f},
      {"enemies only", mask({"Enemy"}), 10, "near enemy", 1.5f},
      {"players and water", mask({"Player", "Water"}), 10, "player", 3.5f},
      {"water only", mask({"Water"}), 10, nullptr, 0},
      {"too short", LayerMask::kEverything, 1.4f, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RaycastHit2D hit = s.world().raycast({0, 0}, {1, 0}, c.distance, c.mask);
    // A null expected name must leave the loop here, since the checks below dereference the
    // collider and compare against that name.
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.at, 2e-3f);
    // The fraction is relative to the length of the ray: 1.5 of 10 gives 0.15.
    EXPECT_NEAR(hit.fraction, c.at / c.distance, 2e-4f);
    EXPECT_NEAR(hit.point.x, c.at, 2e-3f);
    EXPECT_NEAR(hit.point.y, 0, 1e-5f);
    // The normal points out of the surface, back against a ray going +x.
    EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
  }
}

// One row of the table: build fills an empty scene, then a ray from origin along direction must
// travel expected units to the first surface.
struct Shape {
  const char* name;
  std::function<void(PhysicsScene&)> build;
  Vec2 origin, direction;
  float expected;
};

// The round top case hits a cap, not a side: a 1 x 3 capsule has its upper cap centred at y = 1
// with radius 0.5. A ray at y = 1.3 passes 0.3 above that centre, where the half width is
// sqrt(0.25 - 0.09) = 0.4, so it hits at 3 - 0.4 = 2.6.
TEST(Raycast, MeetsEachShapeWhereItsGeometrySays) {
  // clang-format off
  const Shape shapes[] = {
      {"circle", [](PhysicsScene& s) { s.empty("o", {3, 0}).addComponent<CircleCollider2D>(); }, {0, 0}, {1, 0}, 2.5f},
      {"circle with offset",
       [](PhysicsScene& s) { s.empty("o", {3, 0}).addComponent<CircleCollider2D>().setOffset({1, 0}); }, {0, 0}, {1, 0}, 3.5f},
      {"circle on a scaled object",
       [](PhysicsScene& s) {
         // The default radius 0.5 times 3 is 1.5, so the circle begins at 3 - 1.5. Using the x
         // scale alone would give 2.5.
         GameObject& g = s.empty("o", {3, 0});
         g.transform().setLocalScale({1, 3, 1});  // the larger scale sets the radius
         g.addComponent<CircleCollider2D>();
       },
       {0, 0}, {1, 0}, 1.5f},
      {"vertical capsule, side",
       [](PhysicsScene& s) { s.empty("o", {3, 0}).addComponent<CapsuleCollider2D>().setSize({1, 3}); }, {0, 0}, {1, 0}, 2.5f},
      {"vertical capsule, round top",
       [](PhysicsScene& s) { s.empty("o", {3, 0}).addComponent<CapsuleCollider2D>().setSize({1, 3}); }, {0, 1.3f}, {1, 0},
       3 - std::sqrt(0.25f - 0.09f)},
      {"vertical capsule, from above",
       [](PhysicsScene& s) { s.empty("o", {3, 0}).addComponent<CapsuleCollider2D>().setSize({1, 3}); }, {3, 5}, {0, -1}, 3.5f},
      {"horizontal capsule, round end",
       [](PhysicsScene& s) {
         auto& c = s.empty("o", {3, 0}).addComponent<CapsuleCollider2D>();
         c.setSize({3, 1});
         c.setDirection(CapsuleDirection2D::Horizontal);
       },
       {0, 0}, {1, 0}, 1.5f},
      {"horizontal capsule, flat top",
       [](PhysicsScene& s) {
         // The caps take 0.5 off each end, leaving the flat part between x = 2 and x = 4. The ray
         // comes down at 3.5, off centre but still over it, and meets the top at y = 0.5 after
         // 4.5.
         auto& c = s.empty("o", {3, 0}).addComponent<CapsuleCollider2D>();
         c.setSize({3, 1});
         c.setDirection(CapsuleDirection2D::Horizontal);
       },
       {3.5f, 5}, {0, -1}, 4.5f},
      {"box on a stretched object",
       [](PhysicsScene& s) {
         // Doubling x makes the box 2 wide, so its side moves from 2.5 to 2.
         GameObject& g = s.empty("o", {3, 0});
         g.transform().setLocalScale({2, 1, 1});
         g.addComponent<BoxCollider2D>();
       },
       {0, 0}, {1, 0}, 2.0f},
      {"box turned 45 degrees",
       [](PhysicsScene& s) {
         // Turned by 45 degrees the box points a corner at the ray, half a diagonal or sqrt(0.5)
         // from its centre, which gives about 2.29.
         GameObject& g = s.empty("o", {3, 0});
         g.transform().setRotation(45);
         g.addComponent<BoxCollider2D>();
       },
       {0, 0}, {1, 0}, 3 - std::sqrt(0.5f)},
      {"box child of a mirrored parent",
       [](PhysicsScene& s) {
         // The mirror flips the child's local position and the collider's offset alike: 5 - 1 -
         // 0.5 = 3.5, less half a width is 3. With the offset left unflipped the centre would be
         // 4.5 and the hit at 4.
         GameObject& parent = s.empty("parent", {5, 0});
         parent.transform().setLocalScale({-1, 1, 1});
         GameObject& child = s.empty("child", {0, 0}, &parent);
         child.transform().setLocalPosition({1, 0, 0});
         child.addComponent<BoxCollider2D>().setOffset({0.5f, 0});  // centre at x = 5 - 1.5
       },
       {0, 0}, {1, 0}, 3.0f},
  };
  // clang-format on
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(sh.name);
    // A new scene for each shape, or the ones before it would stand in the way of the ray.
    PhysicsScene s;
    sh.build(s);
    const RaycastHit2D hit = s.world().raycast(sh.origin, sh.direction, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, sh.expected, 0.012f);  // Box2D's polygon skin is 0.01 thick
  }
}

TEST(Raycast, SeesTriggersAndWhatCodeMovedButNotDisabledColliders) {
  PhysicsScene s;
  GameObject& zone = s.spawn("Zone", {3, 0});  // a 2 x 2 trigger
  GameObject& wall = box(s, "wall", {8, 0}, "Default");
  const RaycastHit2D first = s.world().raycast({0, 0}, {1, 0}, 20);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider, zone.getComponent<Collider2D>());
  EXPECT_NEAR(first.distance, 2, 0.012f);

  // No frame runs before the next ray, so disabling has to take effect at once. The ray then
  // passes through the zone and reaches the wall behind it.
  zone.getComponent<Collider2D>()->setEnabled(false);
  EXPECT_EQ(s.world().raycast({0, 0}, {1, 0}, 20).collider, wall.getComponent<Collider2D>());

  // The query itself has to pick up the new transform. The near side is now at 5 - 0.5 = 4.5,
  // where a stale shape would still answer 7.5.
  wall.transform().setPosition({5, 0, 0});  // moved by code, no step in between
  const RaycastHit2D moved = s.world().raycast({0, 0}, {1, 0}, 20);
  EXPECT_NEAR(moved.distance, 4.5f, 0.012f);
}

TEST(Raycast, AColliderScaledToNothingHasNoShapeUntilItGrows) {
  // A thrown shell starts at scale zero and grows; Box2D would have stood in a 1 x 1 box.
  PhysicsScene s;
  // Two ways to reach zero: the shell through its transform's scale, the crate through its
  // collider's own size.
  GameObject& shell = s.empty("shell", {3, 0});
  shell.transform().setLocalScale({0, 0, 1});
  shell.addComponent<CircleCollider2D>();
  GameObject& crate = s.empty("crate", {3, 0});
  crate.addComponent<BoxCollider2D>().setSize({0, 0});
  s.frames(1);
  // Both rays aim straight at the shared centre, so a leftover shape of ordinary size would be hit
  // from the side or from above.
  EXPECT_FALSE(s.world().raycast({0, 0}, {1, 0}, 10));
  EXPECT_FALSE(s.world().raycast({3, 5}, {0, -1}, 10));

  // Scale 2 gives radius 1, hence a hit at 3 - 1 = 2. The crate keeps its zero size and still must
  // not answer.
  shell.transform().setLocalScale({2, 2, 1});
  s.frames(1);
  EXPECT_NEAR(s.world().raycast({0, 0}, {1, 0}, 10).distance, 2, 1e-3f);
}

TEST(Raycast, ADegenerateRayHitsNothing) {
  PhysicsScene s;
  box(s, "wall", {0, 0}, "Default");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(s.world().raycast({-3, 0}, {0, 0}, 10));
  EXPECT_FALSE(s.world().raycast({-3, 0}, {1, 0}, 0));
  EXPECT_FALSE(s.world().raycast({-3, 0}, {1, 0}, -5));
  // NaN needs its own cases because comparisons such as distance <= 0 are false for it, so a plain
  // range test lets it through.
  EXPECT_FALSE(s.world().raycast({-3, 0}, {1, 0}, nan));
  EXPECT_FALSE(s.world().raycast({-3, 0}, {1, 0}, inf));
  EXPECT_FALSE(s.world().raycast({-3, 0}, {nan, 0}, 10));
  EXPECT_FALSE(s.world().raycast({nan, 0}, {1, 0}, 10));
  // Also the control for the misses above: the wall is there to be hit, 2.5 away. The direction's
  // length 5 does not stretch the ray or spoil it.
  EXPECT_TRUE(s.world().raycast({-3, 0}, {5, 0}, 10));  // a long direction is only a direction
}

}  // namespace
}  // namespace tf
