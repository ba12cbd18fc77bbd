#pragma once
// A synthesis recipe, the JSON content of a "<path>.sound" asset:
//   {"sampleRate": 22050, "length": 0.4, "seed": 1,
//    "layers": [{"wave": "square", "frequency": 880, "frequencyEnd": 220, "amplitude": 0.6,
//                "start": 0, "length": 0.3,
//                "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.7, "release": 0.1}}]}
// Waves: sine, square, triangle, saw, noise. A layer with no length lasts to the clip's end;
// frequencyEnd sweeps the pitch over the layer (0 keeps it still). Layers are summed.
#include "engine/reflect/Reflector.h"

#include <string>
#include <vector>

namespace tf {

struct SoundEnvelope {
  float attack = 0.005f, decay = 0, sustain = 1, release = 0.02f;
  void reflect(Reflector& r) {
    r.field("attack", attack);
    r.field("decay", decay);
    r.field("sustain", sustain);
    r.field("release", release);
  }
};

struct SoundLayer {
  std::string wave = "sine";
  float frequency = 440;
  float frequencyEnd = 0;
  float amplitude = 0.5f;
  float start = 0;
  float length = 0;
  SoundEnvelope envelope;
  void reflect(Reflector& r) {
    r.field("wave", wave);
    r.field("frequency", frequency);
    r.field("frequencyEnd", frequencyEnd);
    r.field("amplitude", amplitude);
    r.field("start", start);
    r.field("length", length);
    r.record("envelope", envelope);
  }
};

struct SoundRecipe {
  static constexpr float kMaxLength = 120;  // seconds: longer is a broken file, not a sound
  int sampleRate = 22050;
  float length = 0.5f;
  int seed = 1;  // noise repeats exactly from one load to the next
  std::vector<SoundLayer> layers;
  void reflect(Reflector& r) {
    r.field("sampleRate", sampleRate);
    r.field("length", length);
    r.field("seed", seed);
    r.records("layers", layers);
  }
};

}  // namespace tf
