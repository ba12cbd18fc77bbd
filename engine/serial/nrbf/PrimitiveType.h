/*
 * Primitive type codes, one byte wide so they compare directly with stream bytes.
 */
#pragma once
#include <cstdint>

namespace tf::nrbf {

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Int32 = 8,
  Single = 11,
};

}  // namespace tf::nrbf
