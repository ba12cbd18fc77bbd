/*
 * Appends values to one growing buffer, low byte first. Shifts pick out the bytes, so the output
 * does not depend on the host's byte order.
 */
#include "engine/serial/BinaryWriter.h"

#include <bit>

namespace tf {

void BinaryWriter::writeUint16(std::uint16_t v) {
  bytes_.push_back(static_cast<std::uint8_t>(v));
  bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void BinaryWriter::writeUint32(std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
}

void BinaryWriter::writeUint64(std::uint64_t v) {
  for (int shift = 0; shift < 64; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
}

void BinaryWriter::writeFloat(float v) { writeUint32(std::bit_cast<std::uint32_t>(v)); }

// For 300 the first byte is 0x2C with the high bit set, AC, and 300 >> 7 = 2 ends it: AC 02. Zero
// skips the loop and still writes one byte.
void BinaryWriter::writeVarUint(std::uint32_t v) {
  while (v >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(v));
}

// The prefix counts bytes, not characters.
void BinaryWriter::writeText(std::string_view utf8) {
  writeVarUint(static_cast<std::uint32_t>(utf8.size()));
  bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

void BinaryWriter::writeBytes(std::span<const std::uint8_t> data) {
  writeVarUint(static_cast<std::uint32_t>(data.size()));
  writeRaw(data);
}

void BinaryWriter::writeRaw(std::span<const std::uint8_t> data) {
  bytes_.insert(bytes_.end(), data.begin(), data.end());
}

}  // namespace tf
