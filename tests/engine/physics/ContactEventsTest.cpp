/*
 * Checks which objects hear of a contact, how often, and with what data. The prefabs carry a log
 * component, read through logOf(), that notes each trigger or collision callback as a line of text
 * and keeps the collision data. Tests place or push bodies, run frames and compare these lines,
 * often as the whole list, so that an extra event fails as surely as a missing one. The later
 * tests set layers to decide which pairs may meet at all.
 */
#include "PhysicsTestKit.h"

#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

using testing::bodyOf;
using testing::logOf;
using testing::PhysicsScene;

TEST(TriggerEvents, OneEnterPerOverlapAndAnExitOnSeparation) {
  PhysicsScene s;
  GameObject& zone = s.spawn("Zone", {0, 0});
  GameObject& ball = s.spawn("Ball", {-3, 0});
  bodyOf(ball).setVelocity({5, 0});  // overlaps for x in (-1.5, 1.5): 30 steps

  // At 0.1 units a step the ball enters after about 15 steps and is at x = -0.5 after 25.
  s.frames(25);  // well inside by now
  EXPECT_EQ(logOf(ball).events, (std::vector<std::string>{"trigger enter Zone"}));
  EXPECT_EQ(logOf(zone).events, (std::vector<std::string>{"trigger enter Ball"}));

  // The ball leaves after about 45 steps in all and ends near x = 3.5.
  s.frames(40);  // through and out
  EXPECT_EQ(logOf(ball).events, (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
  EXPECT_EQ(logOf(zone).events, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
  EXPECT_GT(ball.transform().position().x, 2);  // a trigger pushes nothing
}

TEST(TriggerEvents, EnterIsHeardAgainOnTheNextOverlap) {
  PhysicsScene s;
  GameObject& zone = s.spawn("Zone", {0, 0});
  GameObject& ball = s.spawn("Ball", {-3, 0});
  bodyOf(ball).setVelocity({10, 0});
  // 60 steps of 0.2 units carry the ball from -3 to 9, right through the zone, and the next 60
  // bring it back through again.
  s.frames(60);
  bodyOf(ball).setVelocity({-10, 0});
  s.frames(60);
  EXPECT_EQ(logOf(zone).count("trigger enter Ball"), 2);
  EXPECT_EQ(logOf(zone).count("trigger exit Ball"), 2);
}

// One way for an overlap to end without the ball moving off. The name does more than label the
// case: a case that takes the zone away must start with "zone", because the test reads from it
// which side is left to listen.
struct Ending {
  const char* name;
  std::function<void(PhysicsScene&, GameObject& ball, GameObject& zone)> act;
};

TEST(TriggerEvents, ExitWhenAColliderGoesAway) {
  const Ending endings[] = {
      {"ball collider disabled",
       [](PhysicsScene&, GameObject& b, GameObject&) { b.getComponent<Collider2D>()->setEnabled(false); }},
      {"zone collider disabled",
       [](PhysicsScene&, GameObject&, GameObject& z) { z.getComponent<Collider2D>()->setEnabled(false); }},
      {"ball deactivated", [](PhysicsScene&, GameObject& b, GameObject&) { b.setActive(false); }},
      {"ball destroyed", [](PhysicsScene& s, GameObject& b, GameObject&) { s.engine.scene().destroy(b); }},
      {"zone destroyed", [](PhysicsScene& s, GameObject&, GameObject& z) { s.engine.scene().destroy(z); }},
      {"ball unsimulated", [](PhysicsScene&, GameObject& b, GameObject&) { bodyOf(b).setSimulated(false); }},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    PhysicsScene s;
    GameObject& zone = s.spawn("Zone", {0, 0});
    GameObject& ball = s.spawn("Ball", {0.5f, 0});
    s.frames(3);
    ASSERT_EQ(logOf(zone).count("trigger enter Ball"), 1);
    // survivor is the side that stays and must hear the exit, other the side that goes; the swap
    // below applies to the zone cases. They are Refs because an object may be destroyed, after
    // which its Ref tests false.
    Ref<GameObject> survivor = &zone, other = &ball;
    // The exit names the side that went away, as it is heard by the one that stayed.
    const std::string heard = std::string(e.name).starts_with("zone") ? "trigger exit Zone" : "trigger exit Ball";
    if (std::string(e.name).starts_with("zone")) std::swap(survivor, other);
    e.act(s, ball, zone);
    s.frames(1);
    ASSERT_TRUE(survivor);
    EXPECT_EQ(logOf(*survivor).count(heard), 1);
    // False in the two cases that destroy the object. A disabled, deactivated or unsimulated one
    // still exists and must have heard the exit itself.
    if (other) {
      EXPECT_EQ(logOf(*other).events.size(), 2u);  // its own enter and exit
    }
    s.frames(10);
    // The ended pair must not be reported again by later steps.
    EXPECT_EQ(logOf(*survivor).events.size(), 2u);  // nothing more
  }
}

TEST(TriggerEvents, AColliderDisabledInsideAnEnterCallbackEndsThePairAtOnce) {
  // An arrow's collider is switched off by the zone it hits, before the other zones it touched
  // in the same step have heard of it.
  struct Catcher : Component {
    int enters = 0, exits = 0;
    void onTriggerEnter2D(Collider2D& other) override {
      ++enters;
      // Switches off the collider while the events of this step are still being handed out.
      other.setEnabled(false);
    }
    void onTriggerExit2D(Collider2D&) override { ++exits; }
  };
  PhysicsScene s;
  GameObject& first = s.spawn("Zone", {0, 0});
  GameObject& second = s.spawn("Zone", {0, 0});
  first.addComponent<Catcher>();
  second.addComponent<Catcher>();
  s.spawn("Ball", {0, 0});
  s.frames(5);
  // Added over both zones because the test does not depend on which of the two hears of the ball
  // first.
  const int enters = first.getComponent<Catcher>()->enters + second.getComponent<Catcher>()->enters;
  const int exits = first.getComponent<Catcher>()->exits + second.getComponent<Catcher>()->exits;
  EXPECT_EQ(enters, 1);  // the second zone never hears of a collider that is already gone
  // The enter that was delivered still gets its exit, so enters and exits stay in balance.
  EXPECT_EQ(exits, 1);
}

TEST(TriggerEvents, TheBodysObjectHearsWhatItsChildCollidersTouch) {
  PhysicsScene s;
  GameObject& monster = s.spawn("Monster", {0, 0});
  GameObject& hitZone = *monster.find("HitZone");
  // Starts above the child's zone at x = 1.5 and drops 0.2 units a step, six in all, which takes
  // it through and out below.
  GameObject& ball = s.spawn("Ball", {1.5f, 5});
  bodyOf(ball).setVelocity({0, -10});
  s.frames(30);
  EXPECT_EQ(logOf(hitZone).count("trigger enter Ball"), 1);
  // The child holds the collider but the parent holds the body, so both objects get the callback.
  EXPECT_EQ(logOf(monster).count("trigger enter Ball"), 1);
  // The ball hears of the contact once, under the name of the child that it touched and not of the
  // monster.
  EXPECT_EQ(logOf(ball).count("trigger enter HitZone"), 1);
  EXPECT_EQ(logOf(ball).count("trigger exit HitZone"), 1);
  EXPECT_EQ(hitZone.getComponent<Collider2D>()->attachedRigidbody(), &bodyOf(monster));
}

TEST(TriggerEvents, RebuildingAColliderThatStillOverlapsSaysNothing) {
  PhysicsScene s;
  GameObject& monster = s.spawn("Monster", {0, 0});
  GameObject& hitZone = *monster.find("HitZone");
  GameObject& ball = s.spawn("Ball", {1.5f, 0.5f});
  s.frames(3);
  ASSERT_EQ(logOf(ball).events, (std::vector<std::string>{"trigger enter HitZone"}));

  // Each change up to the flip makes the collider or its contacts anew. Frames run after each one,
  // so a false exit and enter would show in the log.
  hitZone.getComponent<CircleCollider2D>()->setRadius(0.6f);
  s.frames(3);
  monster.transform().setLocalScale({1, 1.2f, 1});  // rescaled, still over the ball
  s.frames(3);
  bodyOf(monster).setKinematic(true);  // Box2D drops and remakes its contacts here
  s.frames(3);
  bodyOf(monster).setKinematic(false);
  s.frames(3);
  EXPECT_EQ(logOf(ball).events, (std::vector<std::string>{"trigger enter HitZone"}));

  monster.transform().setLocalScale({-1, 1, 1});  // a flip carries the zone to x = -1.5
  s.frames(3);
  // The ball stayed at x = 1.5, so the flip is a real separation and the exit is now due.
  EXPECT_EQ(logOf(ball).events, (std::vector<std::string>{"trigger enter HitZone", "trigger exit HitZone"}));
}

TEST(CollisionEvents, LandingIsOneEnterWithTheContactSeenFromEachSide) {
  PhysicsScene s;
  GameObject& ground = s.spawn("Ground", {0, 0});
  GameObject& crate = s.spawn("Crate", {0, 3});
  // 2.4 seconds, enough to fall 2.5 units and come to rest.
  s.frames(120);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);  // resting on top
  ASSERT_EQ(logOf(crate).events, (std::vector<std::string>{"collision enter Ground"}));
  ASSERT_EQ(logOf(ground).events, (std::vector<std::string>{"collision enter Crate"}));

  const Collision2D& onCrate = logOf(crate).collisions.at(0);
  // In the record an object receives, collider and rigidbody belong to the other side and
  // otherCollider is its own.
  EXPECT_EQ(onCrate.collider, ground.getComponent<Collider2D>());
  EXPECT_EQ(onCrate.otherCollider, crate.getComponent<Collider2D>());
  EXPECT_EQ(onCrate.rigidbody, nullptr);  // the ground is static
  EXPECT_NEAR(onCrate.normal.x, 0, 1e-4f);
  EXPECT_NEAR(onCrate.normal.y, 1, 1e-4f);   // from the ground up into the crate
  // The velocity is that of the other side minus one's own. The ground stands still and the crate
  // falls, so the crate sees a positive y.
  EXPECT_GT(onCrate.relativeVelocity.y, 5);  // the ground rises toward a falling crate
  ASSERT_FALSE(onCrate.contacts.empty());
  EXPECT_NEAR(onCrate.contacts[0].y, 0, 0.05f);
  const Collision2D& onGround = logOf(ground).collisions.at(0);
  EXPECT_EQ(onGround.rigidbody, &bodyOf(crate));
  // The ground's record describes the same contact with normal and relative velocity reversed.
  EXPECT_NEAR(onGround.normal.y, -1, 1e-4f);
  EXPECT_LT(onGround.relativeVelocity.y, -5);

  // Moving the transform must also end the contact in the physics world, which the exits below
  // show.
  crate.transform().setPosition({0, 5, 0});  // lifted by code
  s.frames(2);
  EXPECT_EQ(logOf(crate).count("collision exit Ground"), 1);
  EXPECT_EQ(logOf(ground).count("collision exit Crate"), 1);
}

TEST(CollisionMatrix, IgnoredLayerPairsNeitherCollideNorTrigger) {
  struct Case {
    const char* layer;
    bool collides;
  };
  // Both a solid pair, crate on ground, and a trigger pair, ball and zone, are tried on each
  // layer, as the matrix must govern both.
  for (const Case c : {Case{"Default", true}, Case{"Enemy", true}, Case{"Ghost", false}}) {
    SCOPED_TRACE(c.layer);
    PhysicsScene s;
    GameObject& ground = s.spawn("Ground", {0, 0});  // on Default
    GameObject& zone = s.spawn("Zone", {10, 2});     // on Default
    GameObject& crate = s.spawn("Crate", {0, 3});
    GameObject& ball = s.spawn("Ball", {7, 2});
    crate.setLayer(s.layer(c.layer));
    ball.setLayer(s.layer(c.layer));
    // At 0.1 units a step the ball passes right through the zone at x = 10 within the 120 frames.
    bodyOf(ball).setVelocity({5, 0});
    s.frames(120);
    // Layer 0 is Default, the layer of the ground and the zone.
    EXPECT_EQ(s.world().layersCollide(s.layer(c.layer), 0), c.collides);
    if (c.collides) {
      EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
      EXPECT_EQ(logOf(ground).count("collision enter Crate"), 1);
      EXPECT_EQ(logOf(zone).count("trigger enter Ball"), 1);
    } else {
      EXPECT_LT(crate.transform().position().y, -10);  // fell straight through
      EXPECT_TRUE(logOf(ground).events.empty());
      EXPECT_TRUE(logOf(zone).events.empty());
    }
  }
}

TEST(CollisionMatrix, ALayerOutsideTheThirtyTwoTouchesNothingAndIsReported) {
  PhysicsScene s;
  s.spawn("Ground", {0, 0});
  GameObject& crate = s.spawn("Crate", {0, 3});
  crate.setLayer(40);
  log::LogCapture capture;
  s.frames(60);
  EXPECT_TRUE(capture.containsPart("outside 0..31"));
  EXPECT_LT(crate.transform().position().y, -1);         // fell through the ground
  EXPECT_FALSE(s.world().raycast({-5, 0}, {1, 0}, 10));  // and rays pass it
  // The query answers false for a number outside the matrix, in line with a crate that touches
  // nothing.
  EXPECT_FALSE(s.world().layersCollide(40, 0));
}

TEST(CollisionMatrix, ALayerChangeAtRunTimeRefilters) {
  PhysicsScene s;
  s.spawn("Ground", {0, 0});
  // Starts 0.1 above its resting height, so it lands almost at once.
  GameObject& crate = s.spawn("Crate", {0, 0.6f});
  s.frames(60);
  // The crate must be resting on the ground before the change, so that there is a live contact for
  // the new layer to end.
  ASSERT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  crate.setLayer(s.layer("Ghost"));
  s.frames(30);
  EXPECT_LT(crate.transform().position().y, -0.5f);
  // Dropping the contact because of the layer counts as a separation and is heard like any other.
  EXPECT_EQ(logOf(crate).count("collision exit Ground"), 1);
}

}  // namespace
}  // namespace tf
