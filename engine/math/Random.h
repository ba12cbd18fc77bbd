#pragma once
// Seedable random source (xoshiro128**). Each engine owns one, so a seeded run repeats exactly.
#include "engine/math/Vec3.h"

#include <cstdint>

namespace tf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x7f4a7c159e3779b9ull);
  void seed(std::uint64_t seed);

  std::uint32_t nextU32();
  float value();                      // [0, 1], both ends included
  float range(float min, float max);  // [min, max], both ends included
  int range(int min, int max);        // [min, max), min when max <= min
  Vec3 insideUnitSphere();            // a point with length <= 1

 private:
  std::uint32_t s_[4];
};

}  // namespace tf
