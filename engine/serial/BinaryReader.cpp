/*
 * Decodes values from a borrowed byte span, with pos_ marking the next unread byte. Reads pass
 * through need(), which turns them away both when too few bytes are left and once failed_ is set,
 * so callers can chain reads without testing each one. Text and byte blocks build on the varuint
 * length prefix.
 */
#include "engine/serial/BinaryReader.h"

#include "engine/log/Log.h"
#include "engine/log/RepeatLimiter.h"

#include <bit>
#include <cstring>

namespace tf {

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes, std::string_view what, log::RepeatLimiter* repeats,
                           std::string_view source)
    : bytes_(bytes), what_(what), repeats_(repeats), source_(source) {}

// Keeps the first error only. The message quotes pos_, so pos_ must still stand at the offending
// item when this is called.
void BinaryReader::fail(std::string_view reason) {
  if (failed_) return;
  failed_ = true;
  error_ = fmt::format("{}: {} at offset {} of {}", what_, reason, pos_, bytes_.size());
  if (repeats_)
    repeats_->write(log::Level::Error, source_, what_, fmt::format("Malformed {}", error_));
  else
    log::error("Malformed {}", error_);
}

bool BinaryReader::need(std::size_t n, std::string_view item) {
  if (failed_) return false;
  // Compares with the bytes left because pos_ + n could wrap for a huge n. The subtraction cannot
  // go below zero, as pos_ moves only over bytes already checked.
  if (n > bytes_.size() - pos_) {
    fail(fmt::format("{} needs {} bytes, {} left", item, n, bytes_.size() - pos_));
    return false;
  }
  return true;
}

std::uint64_t BinaryReader::readLittleEndian(int byteCount, std::string_view item) {
  if (!need(static_cast<std::size_t>(byteCount), item)) return 0;
  std::uint64_t v = 0;
  // Bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234. Each byte is widened to 64 bits first, since an
  // int could not take the shifts of 32 and more.
  for (int i = 0; i < byteCount; ++i) v |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
  pos_ += static_cast<std::size_t>(byteCount);
  return v;
}

std::uint8_t BinaryReader::readUint8() { return static_cast<std::uint8_t>(readLittleEndian(1, "uint8")); }
std::uint16_t BinaryReader::readUint16() { return static_cast<std::uint16_t>(readLittleEndian(2, "uint16")); }
std::uint32_t BinaryReader::readUint32() { return static_cast<std::uint32_t>(readLittleEndian(4, "uint32")); }
std::uint64_t BinaryReader::readUint64() { return readLittleEndian(8, "uint64"); }
float BinaryReader::readFloat() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(readLittleEndian(4, "float")));
}

bool BinaryReader::readBool() {
  if (!need(1, "bool")) return false;
  std::uint8_t b = bytes_[pos_];
  if (b > 1) {
    fail(fmt::format("bool byte {}", b));
    return false;
  }
  ++pos_;
  return b == 1;
}

std::uint32_t BinaryReader::readVarUint() {
  std::uint32_t v = 0;
  for (int i = 0; i < 5; ++i) {
    if (!need(1, "varuint")) return 0;
    std::uint8_t b = bytes_[pos_];
    // The fifth byte supplies bits 28 to 31, so only its low four bits may be set. This also
    // refuses a continuation bit there.
    if (i == 4 && b > 0x0F) {
      fail("varuint above 32 bits");
      return 0;
    }
    // A zero byte after the first adds nothing: 80 00 would be a second spelling of 0.
    if (i > 0 && b == 0) {
      fail("varuint not in its shortest form");
      return 0;
    }
    ++pos_;
    // Bytes AC 02 give 0x2C | 2 << 7 = 44 + 256 = 300.
    v |= std::uint32_t{b & 0x7Fu} << (7 * i);
    if ((b & 0x80) == 0) return v;
  }
  fail("varuint longer than 5 bytes");
  return 0;
}

std::string BinaryReader::readText(std::size_t maxBytes) {
  std::size_t start = pos_;
  std::uint32_t n = readVarUint();
  if (failed_) return {};
  if (n > maxBytes) {
    // Steps back so that the error names the offset of the length prefix, not of the content after
    // it.
    pos_ = start;
    fail(fmt::format("text of {} bytes, at most {} allowed", n, maxBytes));
    return {};
  }
  if (!need(n, "text")) return {};
  std::span<const std::uint8_t> view = bytes_.subspan(pos_, n);
  if (!isValidUtf8(view)) {
    fail("text is not UTF-8");
    return {};
  }
  pos_ += n;
  return std::string(view.begin(), view.end());
}

std::vector<std::uint8_t> BinaryReader::readBytes(std::size_t maxBytes) {
  std::size_t start = pos_;
  std::uint32_t n = readVarUint();
  if (failed_) return {};
  if (n > maxBytes) {
    pos_ = start;
    fail(fmt::format("byte block of {} bytes, at most {} allowed", n, maxBytes));
    return {};
  }
  // A failed readRaw() gives an empty view, so the result is then an empty vector.
  std::span<const std::uint8_t> view = readRaw(n);
  return std::vector<std::uint8_t>(view.begin(), view.end());
}

// The view borrows the caller's buffer and must not be used after that buffer is gone.
std::span<const std::uint8_t> BinaryReader::readRaw(std::size_t n) {
  if (!need(n, "raw bytes")) return {};
  std::span<const std::uint8_t> view = bytes_.subspan(pos_, n);
  pos_ += n;
  return view;
}

bool BinaryReader::expectEnd() {
  if (failed_) return false;
  if (pos_ != bytes_.size()) fail(fmt::format("{} bytes left over", bytes_.size() - pos_));
  return ok();
}

bool isValidUtf8(std::span<const std::uint8_t> s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // Most text is ASCII: eight bytes at a time while no high bit is set.
    if (s.size() - i >= 8) {
      std::uint64_t w;
      // memcpy because the position may not be aligned for a 64-bit load. Byte order does not
      // matter, as the mask is the same for every byte.
      std::memcpy(&w, s.data() + i, 8);
      if ((w & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    std::uint8_t c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    std::uint32_t cp;
    std::uint32_t minimum;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1Fu;
      minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0Fu;
      minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07u;
      minimum = 0x10000;
    } else
      return false;
    // The lead byte counts too, so the bytes left must exceed extra: a three-byte sequence with
    // two left is refused.
    if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      std::uint8_t cc = s[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // minimum catches overlong forms: C0 80 has a valid shape but decodes to 0, below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace tf
