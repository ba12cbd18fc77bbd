#include "engine/serial/nrbf/ByteOutput.h"

#include <bit>

namespace tf::nrbf {

void ByteOutput::int32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void ByteOutput::single(float v) { int32(std::bit_cast<std::int32_t>(v)); }

void ByteOutput::text(std::string_view s) {
  auto n = static_cast<std::uint32_t>(s.size());
  while (n >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(n));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

}  // namespace tf::nrbf
