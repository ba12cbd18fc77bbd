/*
 * Checks the smoothing function against known results and the random source against its ranges and
 * seeding. Smoothing takes its velocity by reference and updates it, so callers must hand the same
 * variable back each time.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace tf {

// Reference values worked out from the published smoothing formula in double precision.
TEST(SmoothDamp, MatchesReferenceValues) {
  // The velocity is both input and output, so each case states its value before and after. In the
  // third case a limit of 1 over a smoothing time of 1 allows a change of 1, a tenth of the first
  // case's 10, and both results are a tenth as large.
  struct Case {
    float current, target, velocity, smoothTime, maxSpeed, dt;
    float expectOut, expectVel;
  };
  const Case cases[] = {
      {0, 10, 0, 1, 1e9f, 0.1f, 0.17263406f, 3.2757886f},
      {0, 10, 3, 0.5f, 1e9f, 0.02f, 0.08486323f, 5.5022547f},
      {0, 100, 0, 1, 1, 0.1f, 0.017263406f, 0.32757886f},  // the speed limit caps the change
      {9.9f, 10, 5, 0.3f, 1e9f, 0.1f, 10, 0},              // would overshoot: lands on the target
      {5, -5, 0, 0.2f, 1e9f, 1.0f / 60, 4.8778982f, -14.111283f},
  };
  for (const Case& c : cases) {
    float v = c.velocity;
    const float out = mathf::smoothDamp(c.current, c.target, v, c.smoothTime, c.maxSpeed, c.dt);
    EXPECT_NEAR(out, c.expectOut, 1e-4f) << c.current << " -> " << c.target;
    EXPECT_NEAR(v, c.expectVel, 1e-3f) << c.current << " -> " << c.target;
  }
}

TEST(SmoothDamp, VectorFormAgreesOnAnAxisAndNeverOvershoots) {
  Vec2 v{0, 0};
  const Vec2 out = mathf::smoothDamp(Vec2{0, 0}, Vec2{10, 0}, v, 1, 1e9f, 0.1f);
  EXPECT_NEAR(out.x, 0.17263406f, 1e-4f);
  EXPECT_NEAR(v.x, 3.2757886f, 1e-3f);
  EXPECT_FLOAT_EQ(out.y, 0);

  Vec3 pos{0, 0, 0}, vel{0, 0, 0};
  const Vec3 target{3, 4, 0};
  for (int i = 0; i < 600; ++i) {
    pos = mathf::smoothDamp(pos, target, vel, 0.3f, 1e9f, 1.0f / 60);
    // The target is 5 units from the start, so the position measured along that direction may not
    // exceed 5.
    ASSERT_LE(Vec3::dot(pos, target.normalized()), 5.0f + 1e-4f);
  }
  EXPECT_NEAR((pos - target).length(), 0, 1e-3f);
}

TEST(RandomSource, StaysInsideItsRanges) {
  Random r(42);
  std::set<int> ints;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float f = r.range(-2.5f, 7.0f);
    ASSERT_GE(f, -2.5f);
    ASSERT_LE(f, 7.0f);
    const int k = r.range(3, 8);
    ASSERT_GE(k, 3);
    ASSERT_LT(k, 8);  // the maximum is excluded
    ints.insert(k);
    ASSERT_LE(r.insideUnitSphere().length(), 1.0f + 1e-6f);
  }
  EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6, 7}));
  // An empty or reversed integer range gives back its minimum, although the maximum is normally
  // excluded.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_FLOAT_EQ(r.range(1.5f, 1.5f), 1.5f);
}

TEST(RandomSource, SameSeedSameSequence) {
  Random a(7), b(7), c(8);
  // One differing draw is enough: other seeds may still agree on single values.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.nextU32();
    ASSERT_EQ(x, b.nextU32());
    differs |= x != c.nextU32();
  }
  EXPECT_TRUE(differs);
}

}  // namespace tf
