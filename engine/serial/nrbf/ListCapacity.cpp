/*
 * Rounds the count up to a power of two: 5 adds give 8.
 */
#include "engine/serial/nrbf/ListCapacity.h"

#include <bit>

namespace tf::nrbf {

std::int32_t ListCapacity::ofAdded(std::size_t n) {
  if (n == 0) return 0;
  return static_cast<std::int32_t>(n <= 4 ? 4 : std::bit_ceil(n));
}

}  // namespace tf::nrbf
