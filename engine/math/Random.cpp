/*
 * Produces a repeatable stream of numbers with the xoshiro128** generator, its four words of state
 * filled by splitMix from one 64-bit seed. The other draws are all built on nextU32, so the same
 * seed and the same order of calls give the same results.
 */
#include "engine/math/Random.h"

namespace tf {
namespace {
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint32_t rotl(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }
}  // namespace

Random::Random(std::uint64_t s) { seed(s); }

void Random::seed(std::uint64_t s) {
  std::uint64_t a = splitMix(s), b = splitMix(s);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  s_[3] = static_cast<std::uint32_t>(b >> 32);
  // A state of all zeros would never change, as the step only shifts, rotates and xors.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::nextU32() {
  const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

float Random::value() {
  // 24 bits over 2^24 - 1 so that both 0 and 1 can come out, exactly representable in a float.
  return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
  if (max <= min) return min;
  // max itself is never returned. The 64-bit span keeps max - min from overflowing, and the
  // product's upper half scales the draw: with span 6, a draw of 0x80000000 gives 3.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(nextU32()) * span) >> 32));
}

Vec3 Random::insideUnitSphere() {
  for (;;) {
    Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    // Points in the cube's corners are thrown away, which keeps the rest evenly spread; the number
    // of draws used therefore varies.
    if (p.lengthSquared() <= 1.0f) return p;
  }
}

}  // namespace tf
