#pragma once
// Reads what BinaryWriter writes (format at the top of BinaryWriter.h) from bytes that came
// from outside. Every read is bounds-checked; the first bad read puts the reader in a failed
// state, logs one error naming `what` and the offset, and from then on every read returns a
// zero value without touching the bytes. Lengths are checked against the bytes left before
// anything is allocated. Check ok() once after decoding a whole message. Given a limiter, the
// error goes through it under `source`, so that a sender repeating bad bytes cannot flood the log.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf {
namespace log {
class RepeatLimiter;
}

class BinaryReader {
 public:
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  explicit BinaryReader(std::span<const std::uint8_t> bytes, std::string_view what = "message",
                        log::RepeatLimiter* repeats = nullptr, std::string_view source = {});

  std::uint8_t readUint8();
  bool readBool();
  std::uint16_t readUint16();
  std::uint32_t readUint32();
  std::uint64_t readUint64();
  std::int32_t readInt32() { return static_cast<std::int32_t>(readUint32()); }
  float readFloat();
  std::uint32_t readVarUint();
  // Fails on a count above maxBytes, beyond the end, or on bytes that are not UTF-8.
  std::string readText(std::size_t maxBytes = kNoLimit);
  std::vector<std::uint8_t> readBytes(std::size_t maxBytes = kNoLimit);
  // A view into the input; empty when fewer than n bytes are left.
  std::span<const std::uint8_t> readRaw(std::size_t n);

  // Fails when bytes are left over: a message must be consumed exactly.
  bool expectEnd();
  // For checks the caller makes on decoded values (unknown type, out-of-range index).
  void fail(std::string_view reason);

  bool ok() const { return !failed_; }
  const std::string& error() const { return error_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }

 private:
  bool need(std::size_t n, std::string_view item);
  std::uint64_t readLittleEndian(int byteCount, std::string_view item);

  std::span<const std::uint8_t> bytes_;
  std::string what_;
  log::RepeatLimiter* repeats_;
  std::string source_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::string error_;
};

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or code points past U+10FFFF).
bool isValidUtf8(std::span<const std::uint8_t> bytes);

}  // namespace tf
