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

  std::uint8_t byte(std::string_view what) { return take(1, what)[0]; }
  std::int32_t int32(std::string_view what) {
    auto b = take(4, what);
    return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                     std::uint32_t{b[3]} << 24);
  }
  float single(std::string_view what);
  std::string_view text(std::string_view what);  // length-prefixed UTF-8
  // Length-prefixed bytes not checked for UTF-8: for names that are only compared with ours.
  std::string_view name(std::string_view what);
  std::span<const std::uint8_t> take(std::size_t n, std::string_view what) {
    if (n > remaining()) endsInside(n, what);
    auto s = bytes_.subspan(pos_, n);
    pos_ += n;
    return s;
  }

  [[noreturn]] void fail(std::string problem) const;
  [[noreturn]] void endsInside(std::size_t n, std::string_view what) const;

  std::size_t position() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t remaining() const { return bytes_.size() - pos_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tf::nrbf
