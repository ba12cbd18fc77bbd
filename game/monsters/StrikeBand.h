#pragma once
// Where a shell or a ground strike lands in a band ahead of its maker: at a player standing
// strictly inside the band (one drawn at random when several do), or at the given distance ahead
// when it is not aimed or nobody is there.
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class Random;
class Transform;

namespace StrikeBand {

float landingX(const std::vector<Ref<Transform>>& players, float x, bool facingRight, float rangeMin, float rangeMax,
               float distance, bool aimed, Random& random);

}  // namespace StrikeBand
}  // namespace tf
