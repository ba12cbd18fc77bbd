#include "RenderTesting.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

ParticleSystem& makeSystem(Engine& e) {
  registerRenderModule(e);
  auto& ps = e.scene().createGameObject("dust").addComponent<ParticleSystem>();
  ps.startLifetime = 1;
  ps.emissionRate = 10;
  return ps;
}

}  // namespace

TEST(ParticleSystems, CountsFollowEmissionAndLifetime) {
  Engine e(testing::renderFixtures());
  ParticleSystem& ps = makeSystem(e);
  EXPECT_TRUE(ps.isPlaying());  // plays on awake
  for (int f = 1; f <= 25; ++f) {
    e.frame(0.1f);
    EXPECT_EQ(ps.particleCount(), std::min(f, 10)) << "after " << f << " frames";  // one born, one dies
  }
  ps.maxParticles = 4;
  ps.play();
  e.runFrames(60);
  EXPECT_EQ(ps.particleCount(), 4);
}

TEST(ParticleSystems, BurstsPerCycleAndTheEndOfANonLoopingSystem) {
  Engine e(testing::renderFixtures());
  ParticleSystem& ps = makeSystem(e);
  ps.emissionRate = 0;
  ps.bursts = {{0, 20}, {0.22f, 5}, {0.93f, 3}};
  ps.startLifetime = 0.45f;
  ps.duration = 1;
  ps.looping = false;
  ps.play();
  // Frames of 0.1 s. Each burst is as old as it would be had it left on time, so the first
  // dies at 0.45 s on frame 5, the second on frame 7; the last outlives the duration.
  const int expected[] = {20, 20, 25, 25, 5, 5, 0, 0, 0, 3, 3, 3, 3, 0};
  for (int f = 0; f < 14; ++f) {
    e.frame(0.1f);
    EXPECT_EQ(ps.particleCount(), expected[f]) << "frame " << f + 1;
    EXPECT_EQ(ps.isEmitting(), f < 9) << "frame " << f + 1;
    EXPECT_EQ(ps.isPlaying(), f < 13) << "frame " << f + 1;  // playing while particles live
  }

  ps.looping = true;
  ps.play();
  e.runFrames(70);  // 1.17 s: the first cycle's last burst and the second cycle's first
  EXPECT_EQ(ps.particleCount(), 23);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  e.runFrames(30);
  EXPECT_EQ(ps.particleCount(), 0);  // live particles ran out, no new ones came
}

TEST(ParticleSystems, MotionUsesTheSeededRandomSourceAndGravity) {
  const auto run = [](std::uint64_t seed, float spread) {
    EngineConfig c;
    c.seed = seed;
    Engine e(c);
    ParticleSystem& ps = makeSystem(e);
    ps.spread = spread;
    ps.startSpeed = 2;
    ps.gravityModifier = 1;
    e.runFrames(30);
    return ps.particles();
  };
  const auto a = run(3, 90), b = run(3, 90), c = run(4, 90);
  ASSERT_EQ(a.size(), 5u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_NE(a[0].position, c[0].position);
  for (const Particle& p : a) {
    // Launched within 45° of straight up at speed 2, then pulled down by 9.81 per second.
    const float launchY = p.velocity.y + 9.81f * p.age;
    EXPECT_NEAR(p.velocity.x * p.velocity.x + launchY * launchY, 4, 1e-3f);
    EXPECT_GE(launchY, 2 * 0.7071f - 1e-4f);
  }
  for (const Particle& p : run(5, 0)) EXPECT_NEAR(p.velocity.x, 0, 1e-5f);
}

TEST(ParticleSystems, ColourOverLifetimeAndPlayingAgainOnShow) {
  Engine e(testing::renderFixtures());
  ParticleSystem& ps = makeSystem(e);
  ps.emissionRate = 0;
  ps.startColor = {1, 0.5f, 0, 1};
  ps.useColorOverLifetime = true;
  ps.colorOverLifetime = Gradient({}, {{1, 0}, {0, 1}});
  ps.emit(1);
  e.frame(0.5f / 3);  // under the frame cap, three of these make half a lifetime
  e.frame(0.5f / 3);
  e.frame(0.5f / 3);
  const RenderList list = RenderSystem::of(e).buildList();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].mesh.vertices.size(), 4u);
  EXPECT_NEAR(list.items[0].mesh.vertices[0].color.a, 0.5f, 1e-5f);
  EXPECT_EQ(list.items[0].mesh.vertices[0].color.g, 0.5f);

  ps.bursts = {{0, 3}};
  ps.gameObject().setActive(false);
  EXPECT_TRUE(RenderSystem::of(e).buildList().items.empty());
  ps.gameObject().setActive(true);  // shown again: plays from the start
  e.frame();
  EXPECT_EQ(ps.particleCount(), 3);
}

}  // namespace tf
