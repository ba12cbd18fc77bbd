/*
 * Grows and trims the output buffer, where bytes_.size() is the room and size_ the part written.
 */
#include "engine/serial/nrbf/ByteOutput.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tf::nrbf {

void ByteOutput::enlarge(std::size_t n) { bytes_.resize(std::max(2 * bytes_.size(), size_ + n + 16384)); }

void ByteOutput::reserve(std::size_t n) {
  if (n > bytes_.size()) bytes_.resize(n);
}

std::vector<std::uint8_t> ByteOutput::take() {
  bytes_.resize(size_);
  size_ = 0;
  return std::move(bytes_);
}

void ByteOutput::single(float v) { int32(std::bit_cast<std::int32_t>(v)); }

void ByteOutput::text(std::string_view s) {
  auto n = static_cast<std::uint32_t>(s.size());
  // Low seven bits go first, with the high bit set while more follow: a length of 300 becomes AC
  // 02.
  while (n >= 0x80) {
    byte(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  std::uint8_t* p = grow(s.size() + 1);
  p[0] = static_cast<std::uint8_t>(n);
  std::memcpy(p + 1, s.data(), s.size());
}

}  // namespace tf::nrbf
