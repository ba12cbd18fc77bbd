#include "PhysicsTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace tf {
namespace {

using testing::bodyOf;
using testing::logOf;
using testing::PhysicsScene;

void mix(std::uint64_t& h, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  h = (h ^ bits) * 1099511628211ull;  // FNV-1a over the exact bit patterns
}

// Crates and balls dropped at seeded places onto the ground, through a few triggers; the
// hash covers every body's pose and velocity and every contact event heard.
std::uint64_t runSeeded(std::uint64_t seed) {
  PhysicsScene s;
  s.engine.random().seed(seed);
  Random& rnd = s.engine.random();
  s.spawn("Ground", {0, 0});
  std::vector<GameObject*> watched;
  for (int i = 0; i < 4; ++i) watched.push_back(&s.spawn("Zone", {rnd.range(-8.0f, 8.0f), rnd.range(1.0f, 4.0f)}));
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 40; ++i) {
    GameObject& go = s.spawn(i % 2 ? "Crate" : "Ball", {rnd.range(-10.0f, 10.0f), rnd.range(2.0f, 20.0f)});
    bodyOf(go).setGravityScale(rnd.range(0.5f, 2.0f));
    bodyOf(go).setVelocity({rnd.range(-3.0f, 3.0f), 0});
    go.transform().setRotation(rnd.range(0.0f, 90.0f));
    bodies.push_back(&go);
    watched.push_back(&go);
  }
  s.frames(200);
  std::uint64_t h = 1469598103934665603ull;
  for (GameObject* go : bodies) {
    const Vec3 p = go->transform().position();
    const Rigidbody2D& rb = bodyOf(*go);
    for (float v : {p.x, p.y, go->transform().rotation(), rb.velocity().x, rb.velocity().y, rb.angularVelocity()})
      mix(h, v);
  }
  for (GameObject* go : watched)
    for (const std::string& e : logOf(*go).events)
      for (char ch : e) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  return h;
}

TEST(Determinism, TheSameSeededSceneHashesTheSameTwice) {
  const std::uint64_t a = runSeeded(7);
  EXPECT_EQ(a, runSeeded(7));
  EXPECT_NE(a, runSeeded(8));  // the hash does see the scene
}

}  // namespace
}  // namespace tf
