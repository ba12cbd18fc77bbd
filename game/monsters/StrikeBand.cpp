/*
 * Works out one landing x from the maker's position, facing and band.
 */
#include "game/monsters/StrikeBand.h"

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace tf {

float StrikeBand::landingX(const std::vector<Ref<Transform>>& players, float x, bool facingRight, float rangeMin,
                           float rangeMax, float distance, bool aimed, Random& random) {
  const float ahead = facingRight ? x + distance : x - distance;
  if (!aimed) return ahead;
  std::vector<float> inBand;
  for (const Ref<Transform>& p : players) {
    if (!p) continue;
    const float px = p->position().x;
    // The band is mirrored when facing left: x 10 with a range of 2 to 6 covers 4 to 8.
    const bool inside =
        facingRight ? (px > x + rangeMin && px < x + rangeMax) : (px > x - rangeMax && px < x - rangeMin);
    if (inside) inBand.push_back(px);
  }
  if (inBand.empty()) return ahead;
  // The list isn't empty here, so the draw has at least one index to pick.
  return inBand[static_cast<std::size_t>(random.range(0, static_cast<int>(inBand.size())))];
}

}  // namespace tf
