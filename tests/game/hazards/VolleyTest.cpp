// The volley launcher: the shell speed against its closed form, the choice of landing point,
// and real shells coming down where they were aimed.
#include "tests/game/monsters/DamagePhone.h"

#include "engine/audio/AudioSource.h"
#include "game/monsters/ComplexDisperseBullet.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/ThrowrableObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::test {
namespace {

// The time to come down to targetY, solved the other way round: y0 + vy t - g/2 t^2 = ty.
double descentTime(double y0, double ty, double g, double vy) {
  const double a = 9.81 * g / 2;
  return (vy + std::sqrt(vy * vy + 4 * a * (y0 - ty))) / (2 * a);
}

struct Throw {
  const char* name;
  float y0, x0, ty, tx, g, vy;
};

TEST(ShellSpeed, MatchesTheClosedForm) {
  const std::vector<Throw> cases = {
      {"Ahead", 2, 0, -3.5f, 10, 1, 8},          {"Behind", 2, 0, -3.5f, -7, 1.4f, 10},
      {"HeavyAndLow", 0, 5, -3.5f, 12, 2, 3},    {"StraightDownWithNoLift", 6, 0, -3.5f, 4, 1, 0},
      {"LevelTarget", -3.5f, 0, -3.5f, 9, 1, 6},
  };
  for (const Throw& c : cases) {
    SCOPED_TRACE(c.name);
    const double t = descentTime(c.y0, c.ty, c.g, c.vy);
    EXPECT_NEAR(ComplexDisperseBullet::calculateForce(c.y0, c.x0, c.ty, c.tx, c.g, c.vy), (c.tx - c.x0) / t,
                1e-3 * std::fabs((c.tx - c.x0) / t) + 1e-5);
  }
  // Out of reach (the target above the top of the arc) or no gravity: no usable time, so
  // hardly any speed, and never a number that is not one.
  for (const Throw& c : {Throw{"AboveTheArc", 0, 0, 50, 10, 1, 2}, Throw{"NoGravity", 0, 0, -3.5f, 10, 0, 5}}) {
    SCOPED_TRACE(c.name);
    const float v = ComplexDisperseBullet::calculateForce(c.y0, c.x0, c.ty, c.tx, c.g, c.vy);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(v, 10.0f / 999999.0f, 1e-6f);
  }
}

struct Volley : ::testing::Test {
  DamagePhone phone{"volley"};
  ComplexDisperseBullet* launcher = nullptr;
  std::vector<GameObject*> players;
  std::vector<Ref<Transform>> positions;

  void SetUp() override {
    auto& go = phone.engine.scene().createGameObject("Launcher");
    go.transform().setPosition({0, 2, 0});
    launcher = &go.addComponent<ComplexDisperseBullet>();
    launcher->rangeMin = 4;
    launcher->RangeMax = 14;
  }
  void playerAt(float x) {
    GameObject& p = phone.engine.scene().createGameObject("Player");
    p.transform().setPosition({x, 0, 0});
    positions.emplace_back(&p.transform());
  }
};

TEST_F(Volley, ItAimsAtAPlayerInItsBandUnlessItLandsAtRandom) {
  playerAt(-6);  // behind
  playerAt(9);   // in the band ahead
  playerAt(20);  // beyond it
  launcher->randomness = 0;
  for (float u : {0.0f, 0.5f, 0.999f}) EXPECT_FLOAT_EQ(launcher->landingX(positions, true, u, 5), 9) << u;
  // Facing the other way the band is behind it: only the player at -6 is in it.
  EXPECT_FLOAT_EQ(launcher->landingX(positions, false, 0.3f, 5), -6);
  launcher->randomness = 1;
  for (float u : {0.0f, 0.5f, 0.999f}) EXPECT_FLOAT_EQ(launcher->landingX(positions, true, u, 5), 5) << u;
  launcher->randomness = 0.4f;
  EXPECT_FLOAT_EQ(launcher->landingX(positions, true, 0.3f, 5), 5);  // randomness above the draw
  EXPECT_FLOAT_EQ(launcher->landingX(positions, true, 0.5f, 5), 9);
}

TEST_F(Volley, WithNobodyInItsBandItLandsAtTheDrawnDistanceAhead) {
  playerAt(2);   // too near
  playerAt(14);  // on the edge: strictly inside only
  launcher->randomness = 0;
  EXPECT_FLOAT_EQ(launcher->landingX(positions, true, 0.1f, 7.5f), 7.5f);
  EXPECT_FLOAT_EQ(launcher->landingX(positions, false, 0.1f, 7.5f), -7.5f);
  EXPECT_FLOAT_EQ(launcher->landingX({}, true, 0.1f, 4), 4);
}

TEST_F(Volley, RealShellsComeDownWhereTheyWereAimed) {
  ASSERT_TRUE(phone.boot());
  phone.hunt(-30);  // the hunter far behind, out of the band
  launcher->dispersedBullet = phone.engine.assets().load<Prefab>("Hazards/Volley/Shell");
  launcher->randomness = 0;
  launcher->interval = 0.5f;
  launcher->waitSeconds = 0.2f;
  launcher->gravity = {1.0f, 1.4f};
  launcher->yVelocity = {8, 10};
  playerAt(9);
  launcher->startRoutine(positions, true);
  // Each shell as it appears, and where it is when it bursts.
  struct Seen {
    Ref<GameObject> go;
    const DamagePlayerObject* d;
    float gravity, lift;
    bool burst = false;
    float x = 0;
  };
  std::vector<Seen> seen;
  auto burstCount = [&] { return std::count_if(seen.begin(), seen.end(), [](const Seen& s) { return s.burst; }); };
  for (int i = 0; i < 6 * 60 && burstCount() < 4; ++i) {
    phone.engine.runFrames(1);
    for (DamagePlayerObject* d : phone.engine.scene().findObjectsOfType<DamagePlayerObject>())
      if (std::none_of(seen.begin(), seen.end(), [d](const Seen& s) { return s.d == d && s.go; })) {
        const auto* t = d->getComponent<ThrowrableObject>();
        seen.push_back({&d->gameObject(), d, t->gravity, t->initialForce.y});
      }
    for (Seen& s : seen)
      if (!s.burst && s.go && s.d->finsihed) {
        s.burst = true;
        s.x = s.d->transform().position().x;
      }
  }
  ASSERT_GE(burstCount(), 4);
  int light = 0, heavy = 0;
  for (const Seen& s : seen) {
    if (!s.burst) continue;
    EXPECT_NEAR(s.x, 9, 0.6f);  // at the player, at the ground line
    // The shells take the gravity and lift lists in turn.
    if (s.gravity == 1.0f && s.lift == 8) ++light;
    if (s.gravity == 1.4f && s.lift == 10) ++heavy;
  }
  EXPECT_EQ(light + heavy, burstCount());
  EXPECT_LE(std::abs(light - heavy), 1);
}

TEST_F(Volley, ItsSoundSwellsHoldsAndFades) {
  ASSERT_TRUE(phone.boot());
  auto& src = launcher->gameObject().addComponent<AudioSource>();
  src.setLoop(true);
  src.setVolume(0);
  src.play();
  launcher->audoSouce = &src;
  launcher->soundMax = 0.6f;
  launcher->soundIncreaseTIme = 0.5f;
  launcher->soundTime = 1;
  launcher->dispersedBullet = phone.engine.assets().load<Prefab>("Hazards/Volley/Shell");
  launcher->gravity = {1};
  launcher->yVelocity = {8};
  launcher->waitSeconds = 100;
  launcher->startRoutine({}, true);
  phone.engine.runFrames(30);
  EXPECT_NEAR(src.volume(), 0.6f, 0.03f);
  phone.engine.runFrames(60);
  EXPECT_NEAR(src.volume(), 0.6f, 0.03f);
  phone.engine.runFrames(32);
  EXPECT_FLOAT_EQ(src.volume(), 0);
  EXPECT_FALSE(src.isPlaying());
}

}  // namespace
}  // namespace tf::test
