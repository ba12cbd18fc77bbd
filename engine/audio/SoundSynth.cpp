/*
 * Turns recipe JSON into a recipe, and a recipe into the samples of a mono clip. The two steps are
 * separate: parsing settles the JSON's form, while the value ranges are checked when rendering
 * starts, so a recipe built in code passes the same checks. Rendering walks each layer sample by
 * sample, multiplies wave by envelope and amplitude, and adds the result into one buffer that is
 * clamped at the end. Noise layers draw from one generator seeded by the recipe, so the order of
 * the layers affects what they sound like.
 */
#include "engine/audio/SoundSynth.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonFields.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

std::optional<Wave> waveNamed(const std::string& s) {
  if (s == "sine") return Wave::Sine;
  if (s == "square") return Wave::Square;
  if (s == "triangle") return Wave::Triangle;
  if (s == "saw") return Wave::Saw;
  if (s == "noise") return Wave::Noise;
  return std::nullopt;
}

// One cycle of the wave at phase p in [0, 1).
float cycle(Wave w, double p) {
  switch (w) {
    case Wave::Sine: return static_cast<float>(std::sin(2 * mathf::kPi * p));
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    // Rises from -1 at p = 0 to 1 at p = 0.5 and falls back; p = 0.25 gives 0.
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
    case Wave::Noise: break;
  }
  // Noise has no cycle to evaluate; render draws random values for it instead of calling this.
  return 0;
}

// Attack to 1, decay to the sustain level, hold, then release to 0 at the layer's end.
float envelopeAt(const SoundEnvelope& e, float t, float length) {
  float level = 1;
  // The strict comparisons let a zero attack or decay skip its branch, and with it the division by
  // zero.
  if (t < e.attack) {
    level = t / e.attack;
  } else if (t < e.attack + e.decay) {
    // With attack 0.01, decay 0.05 and sustain 0.7, t = 0.035 is halfway down: 1 - 0.3 * 0.5 =
    // 0.85.
    level = 1 + (e.sustain - 1) * (t - e.attack) / e.decay;
  } else {
    level = e.sustain;
  }
  const float untilEnd = length - t;
  // Release scales whichever stage is running, so a layer too short to finish its attack still
  // fades out.
  if (e.release > 0 && untilEnd < e.release) level *= std::max(0.0f, untilEnd / e.release);
  return level;
}

// Returns the first fault found, or an empty string when the recipe can be rendered.
std::string check(const SoundRecipe& r) {
  if (r.sampleRate < 8000 || r.sampleRate > 96000) return "sampleRate must be between 8000 and 96000";
  // Written as a negated test so that NaN is refused as well.
  if (!(r.length > 0) || r.length > SoundRecipe::kMaxLength)
    return "length must be above 0 and at most " + std::to_string(static_cast<int>(SoundRecipe::kMaxLength)) + " s";
  if (r.layers.empty()) return "a recipe needs at least one layer";
  for (std::size_t i = 0; i < r.layers.size(); ++i) {
    const SoundLayer& l = r.layers[i];
    const std::string at = "layer " + std::to_string(i) + ": ";
    if (!waveNamed(l.wave)) return at + "unknown wave \"" + l.wave + "\"";
    if (l.wave != "noise" && !(l.frequency > 0)) return at + "frequency must be above 0";
    if (l.frequencyEnd < 0) return at + "frequencyEnd must not be negative";
    if (l.start < 0 || l.length < 0) return at + "start and length must not be negative";
    const SoundEnvelope& e = l.envelope;
    if (e.attack < 0 || e.decay < 0 || e.release < 0) return at + "envelope times must not be negative";
    if (e.sustain < 0 || e.sustain > 1) return at + "envelope sustain must be between 0 and 1";
  }
  return {};
}

}  // namespace

std::optional<SoundRecipe> SoundSynth::parse(std::string_view text, std::string& error) {
  // The false turns parse exceptions off; bad text comes back as a discarded value instead.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "malformed JSON";
    return std::nullopt;
  }
  SoundRecipe recipe;
  Reflector r;
  // Binds the recipe's fields to the reflector, through which the JSON values then land in the
  // recipe.
  recipe.reflect(r);
  try {
    applyJsonFields(doc, r, JsonFieldContext{"recipe", true, nullptr, nullptr});
  } catch (const AssetError& e) {
    error = e.what();
    return std::nullopt;
  }
  return recipe;
}

std::optional<SoundClip> SoundSynth::render(const SoundRecipe& recipe, std::string name, std::string& error) {
  error = check(recipe);
  if (!error.empty()) return std::nullopt;
  SoundClip clip;
  clip.name = std::move(name);
  clip.sampleRate = recipe.sampleRate;
  const auto total = static_cast<std::size_t>(std::lround(recipe.length * recipe.sampleRate));
  clip.samples.assign(total, 0.0f);
  Random noise(static_cast<std::uint64_t>(recipe.seed));
  const double dt = 1.0 / recipe.sampleRate;
  for (const SoundLayer& l : recipe.layers) {
    // The dereference relies on check having refused unknown wave names.
    const Wave wave = *waveNamed(l.wave);
    const float length = l.length > 0 ? l.length : recipe.length - l.start;
    const auto first = static_cast<std::size_t>(std::lround(l.start * recipe.sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(length * recipe.sampleRate));
    const float endFrequency = l.frequencyEnd > 0 ? l.frequencyEnd : l.frequency;
    double phase = 0;
    // The second bound cuts off whatever part of a layer runs past the clip's end.
    for (std::size_t k = 0; k < count && first + k < total; ++k) {
      const float t = static_cast<float>(k * dt);
      const float s = wave == Wave::Noise ? noise.range(-1.0f, 1.0f) : cycle(wave, phase);
      clip.samples[first + k] += l.amplitude * envelopeAt(l.envelope, t, length) * s;
      // The sweep is integrated into the phase so the pitch glides without clicks.
      phase += (l.frequency + (endFrequency - l.frequency) * (t / length)) * dt;
      // Keeps the phase in [0, 1), the range cycle expects. At 22050 Hz a 441 Hz tone moves it
      // 0.02 per sample.
      phase -= std::floor(phase);
    }
  }
  // Clamped once after summing, so layers may exceed the range on the way: 0.8 + 0.6 - 0.5 ends at
  // 0.9, uncut.
  for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
  return clip;
}

}  // namespace tf
