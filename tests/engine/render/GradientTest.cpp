#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

namespace tf {

TEST(Gradients, ColourAndAlphaKeysEvaluateSeparately) {
  // Colour runs red → blue; alpha dips to 0 in the middle, on its own keys.
  const Gradient g({{{1, 0, 0}, 0}, {{0, 0, 1}, 1}}, {{1, 0}, {0, 0.5f}, {1, 1}});
  struct Case {
    float t;
    Color expected;
  } cases[] = {
      {0, {1, 0, 0, 1}},          {0.25f, {0.75f, 0, 0.25f, 0.5f}},
      {0.5f, {0.5f, 0, 0.5f, 0}}, {0.75f, {0.25f, 0, 0.75f, 0.5f}},
      {1, {0, 0, 1, 1}},          {-3, {1, 0, 0, 1}},
      {7, {0, 0, 1, 1}},  // outside: the end keys hold
  };
  for (const Case& c : cases) {
    const Color got = g.evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-6f) << c.t;
  }
}

TEST(Gradients, KeysInAnyOrderAndMissingKeys) {
  const Gradient shuffled({{{0, 1, 0}, 1}, {{1, 1, 1}, 0}, {{1, 0, 0}, 0.39f}}, {{0.2f, 1}, {0.6f, 0.1f}});
  EXPECT_EQ(shuffled.evaluate(0), (Color{1, 1, 1, 0.6f}));
  EXPECT_EQ(shuffled.evaluate(0.39f).r, 1);
  EXPECT_EQ(shuffled.evaluate(0.39f).g, 0);
  EXPECT_NEAR(shuffled.evaluate(0.55f).a, 0.6f - 0.4f * (0.45f / 0.9f), 1e-6f);

  const Gradient none;
  EXPECT_EQ(none.evaluate(0.3f), (Color{1, 1, 1, 1}));
  const Gradient alphaOnly({}, {{0, 0}, {1, 1}});
  EXPECT_EQ(alphaOnly.evaluate(0.5f), (Color{1, 1, 1, 0.5f}));
  const Gradient oneKey({{{0.2f, 0.4f, 0.6f}, 0.5f}}, {});
  EXPECT_EQ(oneKey.evaluate(0.9f), (Color{0.2f, 0.4f, 0.6f, 1}));  // a colour key's own alpha is not used

  // Recolouring keeps the fade: new colour keys, the old alpha keys.
  Gradient fade = Gradient::between({1, 1, 1, 1}, {1, 1, 1, 0});
  fade.setKeys({{{1, 0, 0}, 0}, {{0, 1, 0}, 1}}, fade.alphaKeys());
  EXPECT_EQ(fade.evaluate(1), (Color{0, 1, 0, 0}));
  EXPECT_EQ(fade.evaluate(0), (Color{1, 0, 0, 1}));
}

}  // namespace tf
