#pragma once
// Bounds-checked little-endian reads over the input. A read past the end throws a ReadFault
// naming what was being read; nothing is read or allocated beyond the bytes present.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tf::nrbf {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t byte(std::string_view what);
  std::int32_t int32(std::string_view what);
  float single(std::string_view what);
  std::string_view text(std::string_view what);  // length-prefixed UTF-8
  std::span<const std::uint8_t> take(std::size_t n, std::string_view what);

  [[noreturn]] void fail(std::string problem) const;

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tf::nrbf
