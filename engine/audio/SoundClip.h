#pragma once
// A mono sound as samples in -1..1. Clips are shared, immutable assets; the game makes them
// from synthesis recipes, so none ships as a binary.
#include <cstddef>
#include <string>
#include <vector>

namespace tf {

struct SoundClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;

  std::size_t sampleCount() const { return samples.size(); }
  float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace tf
