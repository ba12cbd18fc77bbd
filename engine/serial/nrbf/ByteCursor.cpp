/*
 * Reads floats and length-prefixed strings, and reports bad input by throwing a ReadFault with the
 * current offset, so no caller goes on with a half-read value.
 */
#include "engine/serial/nrbf/ByteCursor.h"

#include "engine/serial/BinaryReader.h"
#include "engine/serial/nrbf/ReadFault.h"

#include <fmt/core.h>

#include <bit>

namespace tf::nrbf {

void ByteCursor::fail(std::string problem) const { throw ReadFault{pos_, std::move(problem)}; }

void ByteCursor::endsInside(std::size_t n, std::string_view what) const {
  fail(fmt::format("the data ends inside {}: {} bytes needed, {} left", what, n, remaining()));
}

float ByteCursor::single(std::string_view what) { return std::bit_cast<float>(int32(what)); }

std::string_view ByteCursor::text(std::string_view what) {
  std::string_view s = name(what);
  if (!isValidUtf8({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}))
    fail(fmt::format("{} is not UTF-8", what));
  return s;
}

// Leaves the bytes unchecked; text() adds the UTF-8 test.
std::string_view ByteCursor::name(std::string_view what) {
  // 7 bits per byte, low bits first, at most five bytes for a non-negative Int32.
  std::uint32_t n = 0;
  for (int i = 0;; ++i) {
    std::uint8_t b = byte(what);
    // The fifth byte may supply bits 28 to 30 only, which keeps the length within 2^31 - 1. It
    // also refuses a continuation bit, and that is what ends this otherwise unbounded loop.
    if (i == 4 && b > 0x07) fail(fmt::format("the length of {} does not fit an Int32", what));
    n |= std::uint32_t{b & 0x7Fu} << (7 * i);
    if ((b & 0x80) == 0) break;
  }
  auto s = take(n, what);
  return {reinterpret_cast<const char*>(s.data()), s.size()};
}

}  // namespace tf::nrbf
