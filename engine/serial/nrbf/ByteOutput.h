#pragma once
// Little-endian appends in the stream's encodings (strings: 7-bit encoded byte count, UTF-8).
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tf::nrbf {

class ByteOutput {
 public:
  void byte(std::uint8_t b) { *grow(1) = b; }
  void int32(std::int32_t v) { store(grow(4), v); }
  // A run of Int32s: one check for room, and one copy where the machine is little-endian.
  void int32s(std::span<const std::int32_t> v) {
    std::uint8_t* p = grow(4 * v.size());
    if constexpr (std::endian::native == std::endian::little) {
      if (!v.empty()) std::memcpy(p, v.data(), 4 * v.size());
    } else {
      for (std::int32_t x : v) store(std::exchange(p, p + 4), x);
    }
  }
  void single(float v);
  void zeros(std::size_t n) { std::memset(grow(n), 0, n); }
  void text(std::string_view s);

  // Room for n bytes in all, so that a write that knows roughly how much it writes grows once.
  void reserve(std::size_t n);
  std::vector<std::uint8_t> take();

 private:
  static void store(std::uint8_t* p, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
  // Room for n more bytes; the buffer grows in large steps and is cut to size by take().
  std::uint8_t* grow(std::size_t n) {
    if (size_ + n > bytes_.size()) enlarge(n);
    std::uint8_t* p = bytes_.data() + size_;
    size_ += n;
    return p;
  }
  void enlarge(std::size_t n);

  std::vector<std::uint8_t> bytes_;
  std::size_t size_ = 0;
};

}  // namespace tf::nrbf
