#include "engine/serial/nrbf/ByteCursor.h"

#include "engine/serial/BinaryReader.h"
#include "engine/serial/nrbf/ReadFault.h"

#include <fmt/core.h>

#include <bit>

namespace tf::nrbf {

void ByteCursor::fail(std::string problem) const { throw ReadFault{pos_, std::move(problem)}; }

std::span<const std::uint8_t> ByteCursor::take(std::size_t n, std::string_view what) {
  if (n > remaining()) fail(fmt::format("the data ends inside {}: {} bytes needed, {} left", what, n, remaining()));
  auto s = bytes_.subspan(pos_, n);
  pos_ += n;
  return s;
}

std::uint8_t ByteCursor::byte(std::string_view what) { return take(1, what)[0]; }

std::int32_t ByteCursor::int32(std::string_view what) {
  auto b = take(4, what);
  std::uint32_t v = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
  return static_cast<std::int32_t>(v);
}

float ByteCursor::single(std::string_view what) { return std::bit_cast<float>(int32(what)); }

std::string_view ByteCursor::text(std::string_view what) {
  // 7 bits per byte, low bits first, at most five bytes for a non-negative Int32.
  std::uint32_t n = 0;
  for (int i = 0;; ++i) {
    std::uint8_t b = byte(what);
    if (i == 4 && b > 0x07) fail(fmt::format("the length of {} does not fit an Int32", what));
    n |= std::uint32_t{b & 0x7Fu} << (7 * i);
    if ((b & 0x80) == 0) break;
  }
  auto s = take(n, what);
  if (!isValidUtf8(s)) fail(fmt::format("{} is not UTF-8", what));
  return {reinterpret_cast<const char*>(s.data()), s.size()};
}

}  // namespace tf::nrbf
