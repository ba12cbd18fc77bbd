#pragma once
// Little-endian binary writer for network messages and discovery records.
//
// Wire format (stable once the game uses it; BinaryReader reads exactly this):
//   uint8/16/32/64, int32   fixed width, little-endian, two's complement
//   float                   IEEE-754 binary32, its bit pattern as a uint32
//   bool                    one byte, 0 or 1 (anything else is malformed)
//   varuint                 unsigned LEB128 of a 32-bit value: 7 bits per byte, low group first,
//                           high bit = more follows; at most 5 bytes, shortest form only
//   text                    varuint byte count, then that many bytes of UTF-8 (no terminator)
//   bytes                   varuint byte count, then the bytes
//   raw                     the bytes alone; the surrounding format knows their count
// Nothing is aligned or padded.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tf {

class BinaryWriter {
 public:
  void writeUint8(std::uint8_t v) { bytes_.push_back(v); }
  void writeBool(bool v) { bytes_.push_back(v ? 1 : 0); }
  void writeUint16(std::uint16_t v);
  void writeUint32(std::uint32_t v);
  void writeUint64(std::uint64_t v);
  void writeInt32(std::int32_t v) { writeUint32(static_cast<std::uint32_t>(v)); }
  void writeFloat(float v);
  void writeVarUint(std::uint32_t v);
  void writeText(std::string_view utf8);
  void writeBytes(std::span<const std::uint8_t> data);
  void writeRaw(std::span<const std::uint8_t> data);

  const std::vector<std::uint8_t>& data() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  void clear() { bytes_.clear(); }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tf
