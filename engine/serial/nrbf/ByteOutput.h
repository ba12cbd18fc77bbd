#pragma once
// Little-endian appends in the stream's encodings (strings: 7-bit encoded byte count, UTF-8).
#include <cstdint>
#include <string_view>
#include <vector>

namespace tf::nrbf {

class ByteOutput {
 public:
  void byte(std::uint8_t b) { bytes_.push_back(b); }
  void int32(std::int32_t v);
  void single(float v);
  void text(std::string_view s);

  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tf::nrbf
