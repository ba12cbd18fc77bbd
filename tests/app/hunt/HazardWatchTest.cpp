// What the hunter bot makes of hazards it watches over a few frames: how soon each reaches a
// hunter standing at the origin, and whether it comes along the ground or not; which beams will
// burn it where it stands, and which way it gets out of their line.
#include "app/hunt/HazardWatch.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/RayCastDamageObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace tf::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kGravity = 9.81f;

struct Flight {
  const char* name;
  std::function<Vec2(double)> path;  // where the hazard is, seconds after it is first seen
  bool touches;
  double in;  // seconds from the last look, when it touches
  bool low;
};

TEST(HazardWatch, TellsWhenAndHowEachHazardReachesTheHunter) {
  const std::vector<Flight> cases = {
      {"AWaveAlongTheGround",
       [](double t) {
         return Vec2{5.0f - 11.0f * float(t), 0.3f};
       },
       true, 0.29, true},
      {"AWaveFromBehind",
       [](double t) {
         return Vec2{-4.0f + 10.0f * float(t), 0.3f};
       },
       true, 0.22, true},
      {"AWaveGoingAway",
       [](double t) {
         return Vec2{2.0f + 11.0f * float(t), 0.3f};
       },
       false, 0, false},
      {"AShotAtBodyHeight",
       [](double t) {
         return Vec2{6.0f - 12.0f * float(t), 1.0f};
       },
       true, 0.34, false},
      {"AThornFallingOnTheHunter",
       [](double t) {
         return Vec2{1.5f - 2.0f * float(t), 2.5f - 0.5f * kGravity * float(t * t)};
       },
       true, 0.24, false},
      {"AThornLandingShort",
       [](double t) {
         return Vec2{5.0f - 2.0f * float(t), 1.5f - 0.5f * kGravity * float(t * t)};
       },
       false, 0, false},
      {"AStrikeOnTheHunter",
       [](double) {
         return Vec2{0.5f, 1.0f};
       },
       true, 0, false},
      {"AStrikeOutOfReach",
       [](double) {
         return Vec2{3.0f, 1.0f};
       },
       false, 0, false},
  };
  for (const Flight& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    GameObject& go = engine.scene().createGameObject("Hazard");
    go.addComponent<DamagePlayerObject>().bullet = false;
    app::HazardWatch watch;
    double t = 0;
    for (int look = 0; look < 4; ++look, t += kFrame) {
      const Vec2 at = c.path(t);
      go.transform().setPosition({at.x, at.y, 0});
      watch.look(engine.scene(), t);
    }
    const auto contact = watch.soonest({0, 0}, 0.6);
    ASSERT_EQ(contact.has_value(), c.touches);
    if (!contact) continue;
    EXPECT_NEAR(contact->in, c.in, 0.03);
    EXPECT_EQ(contact->low, c.low);
  }
}

TEST(HazardWatch, AMarkOnTheGroundIsSteppedOffUntilItsStrikeComesDown) {
  Engine engine;
  GameObject& go = engine.scene().createGameObject("Strike");
  go.addComponent<DamagePlayerObject>().bullet = false;
  auto& box = go.addComponent<BoxCollider2D>();
  box.setTrigger(true);
  box.setEnabled(false);
  go.transform().setPosition({-0.4f, 0, 0});
  app::HazardWatch watch;
  // A shot may be armed a frame after it is made: it is no mark until it has lain a few frames.
  watch.look(engine.scene(), 0);
  auto young = watch.soonest({0, 0}, 0.6);
  ASSERT_TRUE(young);
  EXPECT_FALSE(young->marked);
  watch.look(engine.scene(), kFrame);
  watch.look(engine.scene(), 2 * kFrame);
  auto contact = watch.soonest({0, 0}, 0.6);
  ASSERT_TRUE(contact);
  EXPECT_TRUE(contact->marked);
  EXPECT_FLOAT_EQ(contact->x, -0.4f);  // the hunter steps away from it, to the right
  box.setEnabled(true);
  watch.look(engine.scene(), 3 * kFrame);
  contact = watch.soonest({0, 0}, 0.6);
  ASSERT_TRUE(contact);
  EXPECT_FALSE(contact->marked);
  EXPECT_EQ(contact->in, 0);
  // Put out once it has struck, it is no mark to step off any more.
  box.setEnabled(false);
  for (int look = 4; look < 8; ++look) watch.look(engine.scene(), look * kFrame);
  contact = watch.soonest({0, 0}, 0.6);
  ASSERT_TRUE(contact);
  EXPECT_FALSE(contact->marked);
}

TEST(HazardWatch, ForgetsAHazardOnceItIsGone) {
  Engine engine;
  GameObject& go = engine.scene().createGameObject("Strike");
  go.addComponent<DamagePlayerObject>().bullet = false;
  go.transform().setPosition({0.2f, 1.0f, 0});
  app::HazardWatch watch;
  watch.look(engine.scene(), 0);
  ASSERT_TRUE(watch.soonest({0, 0}, 0.6));
  engine.scene().destroy(go);
  engine.frame();
  watch.look(engine.scene(), kFrame);
  EXPECT_FALSE(watch.soonest({0, 0}, 0.6));
}

struct BeamCase {
  const char* name;
  Vec2 origin;
  float degrees;  // the beam's direction, counter-clockwise from the right
  float charged;  // seconds of its charge gone by
  bool burns;     // within the look-ahead, where the hunter stands
  double in;
  int away;
};

TEST(HazardWatch, TellsWhichBeamsBurnTheHunterAndTheWayOutOfTheirLine) {
  // Each beam charges 1.1 s, burns until 2.9 s and reaches 20.
  const std::vector<BeamCase> cases = {
      {"AcrossTheChestFromTheLeft", {-5, 1}, 0, 0.5f, true, 0.6, -1},  // it runs on far to the right
      {"AcrossTheChestFromTheRight", {5, 1}, 180, 0.5f, true, 0.6, 1},
      {"SlantingDownToTheFeet", {6, 6}, 225, 0.5f, true, 0.6, -1},  // under it sooner than out of its reach
      {"AlreadyBurning", {-5, 1}, 0, 2.0f, true, 0, -1},
      {"OverTheHead", {-5, 4}, 0, 0.5f, false, 0, 0},
      {"TooShortToReach", {-25, 1}, 0, 0.5f, false, 0, 0},
      {"ChargingLongYet", {-5, 1}, 0, -1.0f, false, 0, 0},
      {"PastItsWindow", {-5, 1}, 0, 3.0f, false, 0, 0},
  };
  for (const BeamCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    GameObject& go = engine.scene().createGameObject("Beam");
    go.transform().setPosition({c.origin.x, c.origin.y, 0});
    go.transform().setRotation(c.degrees);
    auto& beam = go.addComponent<RayCastDamageObject>();
    beam.startDelay = 1.1f;
    beam.boundTime = 2.9f;
    beam.endLineLength = 20;
    beam.totalTime = c.charged;
    GameObject& spark = engine.scene().createGameObject("Spark");
    spark.setParent(&go);
    beam.hitEffect = &spark.addComponent<ParticleSystem>();
    app::HazardWatch watch;
    watch.look(engine.scene(), 0);
    const auto burn = watch.beamOn({0, 0}, 1.3);
    ASSERT_EQ(burn.has_value(), c.burns);
    if (!burn) continue;
    EXPECT_NEAR(burn->in, c.in, 1e-4);
    EXPECT_EQ(burn->away, c.away);
  }
}

// A beam from high up on the left sweeping down at 20 degrees a second passes over the hunter's
// head now and comes down on it later; out of its path is under it, toward where it comes from.
// The next beam of that name, still charging, is taken to sweep the same way.
TEST(HazardWatch, ForeseesWhereASweepingBeamWillBurn) {
  Engine engine;
  auto beam = [&](float charged) -> GameObject& {
    GameObject& go = engine.scene().createGameObject("Laser");
    go.transform().setPosition({-8, 5, 0});
    go.transform().setRotation(-10);
    auto& b = go.addComponent<RayCastDamageObject>();
    b.startDelay = 1.1f;
    b.boundTime = 2.9f;
    b.endLineLength = 20;
    b.totalTime = charged;
    GameObject& spark = engine.scene().createGameObject("Spark");
    spark.setParent(&go);
    b.hitEffect = &spark.addComponent<ParticleSystem>();
    return go;
  };
  // The far top corner of the hunter's body as the beam meets it, with the watch's margin.
  const double meets = std::atan2(5 - 2.0, 8 + 0.8) * 180 / std::numbers::pi;
  GameObject& first = beam(1.5f);
  app::HazardWatch watch;
  watch.look(engine.scene(), 0);
  EXPECT_FALSE(watch.beamOn({0, 0}, 1.3));  // seen once, it is not known to turn yet
  first.transform().setRotation(-10 - 20 * kFrame);
  watch.look(engine.scene(), kFrame);
  auto burn = watch.beamOn({0, 0}, 1.3);
  ASSERT_TRUE(burn);
  EXPECT_NEAR(burn->in, (meets - 10 - 20 * kFrame) / 20, 0.025);
  EXPECT_EQ(burn->away, -1);
  EXPECT_FALSE(watch.beamOn({-3, 0}, 0.3));  // nearer under it, not yet
  engine.scene().destroy(first);
  engine.frame();
  beam(0.5f);
  watch.look(engine.scene(), 2 * kFrame);
  burn = watch.beamOn({0, 0}, 1.3);
  ASSERT_TRUE(burn);
  EXPECT_NEAR(burn->in, 0.6 + (meets - 10) / 20, 0.025);
}

}  // namespace
}  // namespace tf::test
