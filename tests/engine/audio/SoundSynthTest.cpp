/*
 * Renders sound recipes to samples and measures the result instead of comparing it with stored
 * audio: peak() gives loudness over a stretch and crossingsPerSecond() gives pitch. Most recipes
 * are loaded as assets by name, while the noise and error tests also call SoundSynth::parse and
 * render directly. Both of those report failure through an empty result and an error string, which
 * asset loading turns into an AssetError.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

EngineConfig fixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/audio";
  return c;
}

// Covers from up to but not including to, cut off at the end of the samples; an empty stretch
// gives 0.
float peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float p = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

// Sign changes per second over a stretch of the clip: twice the frequency of a clean wave.
float crossingsPerSecond(const SoundClip& c, float from, float to) {
  // Both times must lie within the clip, because the loop below indexes the samples without a
  // bounds check.
  const auto a = static_cast<std::size_t>(from * c.sampleRate), b = static_cast<std::size_t>(to * c.sampleRate);
  int n = 0;
  // Starting at a + 1 keeps the pair i - 1 and i inside the stretch. A sample of exactly 0 counts
  // as positive, so a wave that touches zero from above and rises again adds no crossing.
  for (std::size_t i = a + 1; i < b; ++i)
    if ((c.samples[i - 1] < 0) != (c.samples[i] < 0)) ++n;
  return n / (to - from);
}

}  // namespace

TEST(SoundRecipes, AClipHasTheRecipesLengthAndPeak) {
  Engine e(fixtures());
  registerAudioModule(e);
  auto beep = e.assets().load<SoundClip>("Sounds/Beep");
  EXPECT_EQ(beep->sampleRate, 22050);
  // Length can only be a whole number of samples, hence a tolerance of one sample.
  EXPECT_NEAR(beep->length(), 0.25f, 1.0f / 22050);
  EXPECT_GT(peak(beep->samples, 0, beep->sampleCount()), 0.79f);
  EXPECT_LE(peak(beep->samples, 0, beep->sampleCount()), 0.8f);
  // 880 crossings a second is a 440 Hz tone. Over 0.1 s a single crossing more or less shifts the
  // result by 10, so the tolerance allows for two.
  EXPECT_NEAR(crossingsPerSecond(*beep, 0.05f, 0.15f), 880, 20);
  // The envelope opens from silence and closes to it.
  EXPECT_LT(std::fabs(beep->samples.front()), 0.01f);
  EXPECT_LT(peak(beep->samples, beep->sampleCount() - 5, beep->sampleCount()), 0.005f);
  EXPECT_EQ(beep->name, "Sounds/Beep");
}

TEST(SoundRecipes, PitchSweepGlidesFromStartToEndFrequency) {
  Engine e(fixtures());
  registerAudioModule(e);
  auto sweep = e.assets().load<SoundClip>("Sounds/Sweep");
  // A linear glide from 200 to 260 Hz averages 230 Hz over the stretch, and each cycle crosses
  // zero twice, giving 460.
  EXPECT_NEAR(crossingsPerSecond(*sweep, 0.0f, 0.1f), 2 * 230, 25);  // around 200..260 Hz
  EXPECT_NEAR(crossingsPerSecond(*sweep, 0.9f, 1.0f), 2 * 770, 25);  // around 740..800 Hz
}

TEST(SoundRecipes, LayersSitWhereTheRecipePutsThem) {
  Engine e(fixtures());
  registerAudioModule(e);
  auto hit = e.assets().load<SoundClip>("Sounds/Hit");
  const std::size_t rate = 22050;
  EXPECT_GT(peak(hit->samples, 0, rate / 10), 0.2f);  // noise in the first 0.1 s
  EXPECT_LE(peak(hit->samples, 0, rate / 10), 0.4f);
  // The extra sample steps over the edge of the noise layer. The end index, 22050 * 15 / 100,
  // rounds down to 3307, just short of 0.15 s, so the second layer is not included.
  EXPECT_EQ(peak(hit->samples, rate / 10 + 1, rate * 15 / 100), 0);  // silence between the layers
  EXPECT_NEAR(peak(hit->samples, rate * 15 / 100, hit->sampleCount()), 0.3f, 0.01f);

  // Noise comes from the recipe's seed: the same recipe renders the same samples.
  std::string error;
  auto recipe = SoundSynth::parse(*e.assets().readFile("Sounds/Hit.sound"), error);
  ASSERT_TRUE(recipe) << error;
  EXPECT_EQ(SoundSynth::render(*recipe, "again", error)->samples, hit->samples);
  // Only the seed changes, so any difference in the samples must come from the noise.
  recipe->seed = 8;
  EXPECT_NE(SoundSynth::render(*recipe, "other seed", error)->samples, hit->samples);
}

TEST(SoundRecipes, BrokenRecipesSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"[", "malformed JSON"},
      {R"({"layers": [{"wave": "sinus"}]})", "layer 0: unknown wave \"sinus\""},
      {R"({"layers": [{"wave": "sine", "frequncy": 3}]})", "\"frequncy\": no such field"},
      {R"({"length": -1, "layers": [{}]})", "length must be above 0"},
      {R"({"length": 100000, "layers": [{}]})", "length must be above 0 and at most 120 s"},
      {R"({"sampleRate": 10, "layers": [{}]})", "sampleRate must be between"},
      {R"({"layers": []})", "at least one layer"},
      {R"({"layers": [{}, {"frequency": 0}]})", "layer 1: frequency must be above 0"},
      {R"({"layers": [{"envelope": {"sustain": 2}}]})", "sustain must be between 0 and 1"},
      {R"({"layers": [{"envelope": {"attack": -1}}]})", "envelope times must not be negative"},
      {R"({"layers": [{"amplitude": "loud"}]})", "\"amplitude\": expected a number"},
  };
  for (const Case& c : cases) {
    std::string error;
    // A recipe can be well-formed and still have values out of range, so an error may come from
    // parse or only from render. Both write to the same string, and the check after the branch
    // serves either case.
    auto recipe = SoundSynth::parse(c.text, error);
    if (recipe) {
      EXPECT_FALSE(SoundSynth::render(*recipe, "x", error)) << c.text;
    }
    // Matches part of the message, so a case can list just the words that matter.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
  }

  Engine e(fixtures());
  registerAudioModule(e);
  try {
    e.assets().load<SoundClip>("Sounds/Broken");
    ADD_FAILURE() << "a broken recipe loaded";
  } catch (const AssetError& err) {
    const std::string what = err.what();
    // Loading puts the asset's name in front of the recipe's own message, so the faulty sound can
    // be found from the error alone.
    EXPECT_NE(what.find("sound \"Sounds/Broken\": layer 0: unknown wave \"sinus\""), std::string::npos) << what;
  }
}

}  // namespace tf
