/*
 * Checks the writer and reader against fixed bytes, against each other and against damaged input,
 * and the UTF-8 check on its own. One sample message is compared byte by byte, read back, then cut
 * short at each length. Failure in the reader is sticky: the first bad read or check marks it
 * failed and logs one error, and later reads give zero or empty values. That lets a test make a
 * run of reads and look at ok() once at the end. Tests that count log entries create their
 * LogCapture before the reader.
 */
#include "engine/log/LogCapture.h"
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace tf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes 39 bytes in an order other tests repeat: the byte table, the read-back and the truncation
// test follow this sequence, so a field added here must be added in all three. The last two bytes
// go out with no length before them, so a reader has to know to ask for 2.
void writeSample(BinaryWriter& w) {
  w.writeUint8(0xAB);
  w.writeBool(true);
  w.writeUint16(0xBEEF);
  w.writeInt32(-2);
  w.writeUint32(0xDEADBEEF);
  w.writeUint64(0x0102030405060708ull);
  w.writeFloat(1.5f);
  w.writeVarUint(300);
  w.writeText("Jäger");
  w.writeBytes(Bytes{9, 8, 7});
  w.writeRaw(Bytes{1, 2});
}

TEST(BinaryWriter, WritesLittleEndianWithNoPadding) {
  BinaryWriter w;
  writeSample(w);
  // Integers go out low byte first: 0xBEEF becomes EF BE, and -2 is FE FF FF FF in two's
  // complement. A varuint holds seven bits to a byte, low group first, with the top bit set when
  // more follow: 300 is 2 * 128 + 44, so 0xAC (44 plus the top bit), then 0x02.
  const Bytes expected = {0xAB, 0x01, 0xEF, 0xBE, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE,
                          0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F,  // 1.5f
                          0xAC, 0x02,                                                              // 300 as varuint
                          0x06, 'J',  0xC3, 0xA4, 'g',  'e',  'r',                                 // 6 bytes of UTF-8
                          0x03, 9,    8,    7,    1,    2};
  EXPECT_EQ(w.data(), expected);
}

TEST(BinaryReader, ReadsBackEverythingWritten) {
  BinaryWriter w;
  writeSample(w);
  BinaryReader r(w.data());
  EXPECT_EQ(r.readUint8(), 0xAB);
  EXPECT_TRUE(r.readBool());
  EXPECT_EQ(r.readUint16(), 0xBEEF);
  EXPECT_EQ(r.readInt32(), -2);
  EXPECT_EQ(r.readUint32(), 0xDEADBEEFu);
  EXPECT_EQ(r.readUint64(), 0x0102030405060708ull);
  EXPECT_EQ(r.readFloat(), 1.5f);
  EXPECT_EQ(r.readVarUint(), 300u);
  EXPECT_EQ(r.readText(), "Jäger");
  EXPECT_EQ(r.readBytes(), (Bytes{9, 8, 7}));
  // A span has no == of its own, so its bytes are copied into a vector to compare.
  std::span<const std::uint8_t> raw = r.readRaw(2);
  EXPECT_EQ(Bytes(raw.begin(), raw.end()), (Bytes{1, 2}));
  EXPECT_TRUE(r.expectEnd());
  EXPECT_TRUE(r.ok());
}

TEST(BinaryReader, KeepsExtremeValuesAndFloatBitPatterns) {
  const float floats[] = {0.0f, -0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::quiet_NaN()};
  // Both sides of the points where a varuint grows: 127 takes one byte and 128 two, 16383 two and
  // 16384 three; the largest 32-bit value takes five.
  const std::uint32_t varints[] = {0, 127, 128, 16383, 16384, 0xFFFFFFFFu};
  BinaryWriter w;
  w.writeInt32(std::numeric_limits<std::int32_t>::min());
  w.writeInt32(std::numeric_limits<std::int32_t>::max());
  for (float f : floats) w.writeFloat(f);
  for (std::uint32_t v : varints) w.writeVarUint(v);
  w.writeText("");
  BinaryReader r(w.data());
  EXPECT_EQ(r.readInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.readInt32(), std::numeric_limits<std::int32_t>::max());
  // Compared as bits because == on floats would mislead both ways: NaN never equals itself, and
  // -0.0f equals 0.0f.
  for (float f : floats) EXPECT_EQ(std::bit_cast<std::uint32_t>(r.readFloat()), std::bit_cast<std::uint32_t>(f));
  for (std::uint32_t v : varints) EXPECT_EQ(r.readVarUint(), v);
  EXPECT_EQ(r.readText(), "");
  EXPECT_TRUE(r.expectEnd());
}

// Every strict prefix of a valid message must fail cleanly, never read on.
TEST(BinaryReader, EveryTruncationFailsWithOneLoggedError) {
  BinaryWriter w;
  writeSample(w);
  const Bytes& full = w.data();
  for (std::size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    log::LogCapture capture;
    BinaryReader r(cut, "test record");
    // Results are ignored: the read that meets the cut fails, and those after it must neither read
    // nor log. With n = 0 that is the first read; with n = 38 only readRaw(2) fails, finding one
    // byte where it needs two.
    r.readUint8();
    r.readBool();
    r.readUint16();
    r.readInt32();
    r.readUint32();
    r.readUint64();
    r.readFloat();
    r.readVarUint();
    r.readText();
    r.readBytes();
    r.readRaw(2);
    EXPECT_FALSE(r.ok()) << "prefix of " << n;
    EXPECT_LE(r.position(), n);
    ASSERT_EQ(capture.entries().size(), 1u) << "prefix of " << n;
    EXPECT_EQ(capture.entries()[0].level, log::Level::Error);
    EXPECT_NE(capture.entries()[0].text.find("test record"), std::string::npos);
  }
}

TEST(BinaryReader, AFailedReaderReturnsZeroValuesAndStaysFailed) {
  Bytes b = {1, 2, 3};
  BinaryReader r(b);
  // Four bytes are asked for and three are there: the read takes none of them, so the position
  // stays 0.
  EXPECT_EQ(r.readUint32(), 0u);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.readUint8(), 0u);  // a byte is there, but a failed reader reads nothing
  EXPECT_EQ(r.position(), 0u);
  EXPECT_EQ(r.remaining(), 0u);
  EXPECT_FALSE(r.expectEnd());
}

// One malformed input. The test passes limit on only for text and bytes; the bool and varuint
// cases leave it 0.
struct BadInput {
  const char* name;
  Bytes bytes;
  int what;  // 0 bool, 1 varuint, 2 text, 3 bytes
  std::size_t limit;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const BadInput& in, std::ostream* os) { *os << in.name; }

class BinaryReaderRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(BinaryReaderRejects, Malformed) {
  const BadInput& in = GetParam();
  log::LogCapture capture;
  BinaryReader r(in.bytes);
  switch (in.what) {
    case 0: EXPECT_FALSE(r.readBool()); break;
    case 1: EXPECT_EQ(r.readVarUint(), 0u); break;
    case 2: EXPECT_EQ(r.readText(in.limit), ""); break;
    case 3: EXPECT_TRUE(r.readBytes(in.limit).empty()); break;
  }
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(capture.entries().size(), 1u);
}

// In VarUintOver32Bits the fifth byte supplies bits 28 and up, so 0x0F is its largest value and
// 0x10 sets bit 32. 0x81 0x00 would decode to 1, which fits one byte. F4 90 80 80 would be
// U+110000, one past the last code point. GoogleTest needs the names from the lambda to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryReaderRejects,
    ::testing::Values(BadInput{"BoolTwo", {2}, 0, 0},
                      BadInput{"VarUintSixBytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 1, 0},
                      BadInput{"VarUintOver32Bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x10}, 1, 0},
                      BadInput{"VarUintOverlong", {0x81, 0x00}, 1, 0},
                      BadInput{"VarUintUnterminated", {0x81, 0x82}, 1, 0},
                      BadInput{"TextLongerThanInput", {0x05, 'a', 'b'}, 2, BinaryReader::kNoLimit},
                      // 4 GB announced, 1 byte present: must fail before allocating anything
                      BadInput{"TextHugeLength", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, 2, BinaryReader::kNoLimit},
                      BadInput{"TextOverLimit", {0x03, 'a', 'b', 'c'}, 2, 2},
                      BadInput{"TextLoneContinuation", {0x01, 0x80}, 2, BinaryReader::kNoLimit},
                      BadInput{"TextTruncatedSequence", {0x02, 0xE2, 0x82}, 2, BinaryReader::kNoLimit},
                      BadInput{"TextOverlongSlash", {0x02, 0xC0, 0xAF}, 2, BinaryReader::kNoLimit},
                      BadInput{"TextSurrogate", {0x03, 0xED, 0xA0, 0x80}, 2, BinaryReader::kNoLimit},
                      BadInput{"TextAboveUnicode", {0x04, 0xF4, 0x90, 0x80, 0x80}, 2, BinaryReader::kNoLimit},
                      BadInput{"BytesLongerThanInput", {0x04, 1, 2}, 3, BinaryReader::kNoLimit},
                      BadInput{"BytesOverLimit", {0x02, 1, 2}, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BinaryReader, LeftoverBytesFailExpectEnd) {
  Bytes b = {1, 0};
  BinaryReader r(b);
  EXPECT_TRUE(r.readBool());
  EXPECT_FALSE(r.expectEnd());
  EXPECT_NE(r.error().find("left over"), std::string::npos);
}

TEST(BinaryReader, CallerChecksFailTheReaderOnce) {
  Bytes b = {7};
  log::LogCapture capture;
  BinaryReader r(b, "spawn");
  EXPECT_EQ(r.readUint8(), 7);
  // The first reason stands; a later fail() adds no log entry.
  r.fail("unknown prefab 7");
  r.fail("second reason");
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(capture.entries().size(), 1u);
  EXPECT_TRUE(capture.containsPart("unknown prefab 7"));
}

TEST(Utf8, AcceptsEveryEncodingLength) {
  const std::string ok = "a\xC3\xA4\xE6\x97\xA5\xF0\x9F\x8F\xB9";  // a, ä, 日, a bow emoji
  EXPECT_TRUE(isValidUtf8({reinterpret_cast<const std::uint8_t*>(ok.data()), ok.size()}));
}

// Long ASCII runs are checked a word at a time: a fault anywhere in or after one still counts.
TEST(Utf8, ChecksEveryByteOfLongText) {
  auto valid = [](const std::string& t) {
    return isValidUtf8({reinterpret_cast<const std::uint8_t*>(t.data()), t.size()});
  };
  // The position moves through 20 bytes, two eight-byte words and a tail of four, so the fault
  // falls at each place in them. The two-byte character inserted at 7 lies across the boundary
  // between bytes 7 and 8.
  for (std::size_t at = 0; at < 20; ++at) {
    std::string bad(20, 'x');
    bad[at] = '\xff';
    EXPECT_FALSE(valid(bad)) << at;
    std::string good(20, 'x');
    good.insert(at, "\xC3\xA4");
    EXPECT_TRUE(valid(good)) << at;
  }
  EXPECT_FALSE(valid(std::string(16, 'x') + "\xE6\x97"));                           // cut short after a run
  EXPECT_FALSE(valid(std::string(8, 'x') + "\xED\xA0\x80" + std::string(8, 'x')));  // a surrogate between runs
}

// Random bytes through every read kind: the reader must stay inside the input.
TEST(BinaryReader, RandomBytesNeverReadPastTheEnd) {
  std::mt19937 rng(1234);
  // op goes one past the numbered cases: 10 lands in default, where expectEnd() fails the reader
  // if bytes are left. Random input may pass or fail, so ok() is not checked.
  std::uniform_int_distribution<int> byte(0, 255), len(0, 48), op(0, 10);
  for (int round = 0; round < 3000; ++round) {
    Bytes b(static_cast<std::size_t>(len(rng)));
    for (auto& x : b) x = static_cast<std::uint8_t>(byte(rng));
    BinaryReader r(b);
    for (int k = 0; k < 12; ++k) {
      switch (op(rng)) {
        case 0: r.readUint8(); break;
        case 1: r.readBool(); break;
        case 2: r.readUint16(); break;
        case 3: r.readUint32(); break;
        case 4: r.readUint64(); break;
        case 5: r.readFloat(); break;
        case 6: r.readVarUint(); break;
        case 7: EXPECT_LE(r.readText().size(), b.size()); break;
        case 8: EXPECT_LE(r.readBytes().size(), b.size()); break;
        case 9: EXPECT_LE(r.readRaw(3).size(), 3u); break;
        default: r.expectEnd(); break;
      }
      ASSERT_LE(r.position(), b.size());
    }
  }
}

}  // namespace
}  // namespace tf
