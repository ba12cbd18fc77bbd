/*
 * Checks a codec that sends touch samples as changes: a mask of the fields that differ from the
 * previous sample, then those fields, with the floats rounded to fixed steps. The tests pair an
 * owner codec that writes with a host codec that reads. Both remember the last sample they
 * handled, so bytes only make sense when read in the order they were written, and a periodic full
 * sample brings the two sides together again.
 */
#include "engine/log/LogCapture.h"
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"
#include "game/net/TouchSampleCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writing moves the codec on to s, so a fresh codec given one sample twice writes every field,
// then a bare mask.
Bytes encode(TouchSampleCodec& codec, const TouchSample& s) {
  BinaryWriter w;
  codec.write(s, w);
  return w.data();
}

std::optional<TouchSample> decode(TouchSampleCodec& codec, const Bytes& bytes) {
  BinaryReader r(bytes, "touch sample");
  return codec.read(r);
}

const TouchSample kWalking{1, 0, 1, 45.3f, -12.7f, {3.25f, 0.51f, 0}, 1, false};

TEST(TouchSampleCodec, ASequenceArrivesAsItsRoundedValuesWithinHalfAStep) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const std::vector<TouchSample> sequence = {
      kWalking,
      {-2, 3, 2, 379.97f, 30, {-171.3f, -4.004f, 0.2f}, 305, true},
      {-2, 3, 2, 379.97f, 30, {-171.2f, -4.004f, 0.2f}, 305, true},  // only x moved
      {0, 0, 0, 0, 0, {0, 0, 0}, 0, false},
      {kMax, kMin, kMax, 200.01f, -0.001f, {16000.5f, -16000.25f, 1e-4f}, kMin, false},
      {2, 4, 0, 180, -30, {12.3456f, 7.891f, 0}, 2, true},
  };
  // One pair serves the whole sequence, so from the second sample on each is rebuilt over the one
  // before it, and a change wrongly left out would show as the old value.
  TouchSampleCodec owner, host;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const TouchSample& s = sequence[i];
    const std::optional<TouchSample> got = decode(host, encode(owner, s));
    ASSERT_TRUE(got) << i;
    // Exact equality with rounded() is not enough, as both could be wrong together; the step
    // checks below tie the result to the input itself.
    EXPECT_EQ(*got, TouchSampleCodec::rounded(s)) << i;
    EXPECT_EQ(got->movement, s.movement) << i;
    EXPECT_EQ(got->doubleTap, s.doubleTap) << i;
    EXPECT_EQ(got->attack, s.attack) << i;
    EXPECT_EQ(got->status, s.status) << i;
    EXPECT_EQ(got->dead, s.dead) << i;
    EXPECT_LE(std::abs(got->aimAngle - s.aimAngle), TouchSampleCodec::kAngleStep / 2) << i;
    EXPECT_LE(std::abs(got->pull - s.pull), TouchSampleCodec::kPullStep / 2) << i;
    EXPECT_LE(std::abs(got->position.x - s.position.x), TouchSampleCodec::kPositionStep / 2) << i;
    EXPECT_LE(std::abs(got->position.y - s.position.y), TouchSampleCodec::kPositionStep / 2) << i;
    EXPECT_LE(std::abs(got->position.z - s.position.z), TouchSampleCodec::kPositionStep / 2) << i;
  }
}

TEST(TouchSampleCodec, ValuesThatCannotTravelArriveAsZeroOrTheLimit) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  TouchSampleCodec owner, host;
  const std::optional<TouchSample> got = decode(host, encode(owner, {0, 0, 0, nan, inf, {-inf, 1e30f, nan}, 0, false}));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->aimAngle, 0);
  EXPECT_EQ(got->pull, 0);
  EXPECT_EQ(got->position.x, 0);
  // Non-finite floats become 0, but a finite value that is too large stops at the limit of 2^30
  // steps, worked out in double and narrowed to float once.
  EXPECT_EQ(got->position.y, static_cast<float>((1 << 30) * static_cast<double>(TouchSampleCodec::kPositionStep)));
  EXPECT_EQ(got->position.z, 0);
}

TEST(TouchSampleCodec, UnchangedValuesAreLeftOutAndEverySixtiethSampleCarriesThemAll) {
  TouchSampleCodec owner, host;
  const Bytes first = encode(owner, kWalking);
  EXPECT_GE(first.size(), 10u);  // mask and every field
  EXPECT_LE(first.size(), 19u);
  ASSERT_TRUE(decode(host, first));

  EXPECT_EQ(encode(owner, kWalking), Bytes{0});  // nothing changed: the mask alone
  TouchSample moved = kWalking;
  moved.position.x += 0.1f;
  moved.aimAngle = 50;
  const Bytes step = encode(owner, moved);
  EXPECT_EQ(step[0], (1u << 0) | (1u << 2));  // x and aim angle
  EXPECT_LE(step.size(), 6u);
  const std::optional<TouchSample> got = decode(host, step);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, TouchSampleCodec::rounded(moved));

  // Three samples have gone out by now, so i starts at 3 and the loop brings the count to
  // kFullEvery; the one after it is full.
  for (int i = 3; i < TouchSampleCodec::kFullEvery; ++i) EXPECT_EQ(encode(owner, moved), Bytes{0}) << i;
  TouchSampleCodec fresh;
  EXPECT_EQ(encode(owner, moved), encode(fresh, moved));  // all of them again
}

struct BadArgs {
  std::string name;
  Bytes bytes;
  std::string reason;  // part of the logged line
};

TEST(TouchSampleCodec, MalformedBytesAreLoggedRefusedAndLeaveTheLastGoodSample) {
  // The mask is a varuint, seven bits to a byte, low bits first: 0x80 0x08 is 8 << 7 = 1024, bit
  // 10, one past the last field, and 0x80 0x04 is 512, bit 9, the death flag. The overlong 0x82
  // 0x00 spells 2, which 0x02 alone would hold.
  const std::vector<BadArgs> cases = {
      {"empty", {}, "needs 1 bytes, 0 left"},
      {"unknown field", {0x80, 0x08}, "marks fields it does not have"},
      {"field cut off", {0x03, 0x02}, "needs 1 bytes, 0 left"},
      {"varuint cut off", {0x01, 0x80}, "needs 1 bytes, 0 left"},
      {"overlong varuint", {0x01, 0x82, 0x00}, "shortest form"},
      {"death flag 2", {0x80, 0x04, 0x04}, "death flag is neither 0 nor 1"},
      {"bytes left over", {0x01, 0x02, 0x07}, "left over"},
  };
  for (const BadArgs& c : cases) {
    SCOPED_TRACE(c.name);
    TouchSampleCodec owner, host;
    ASSERT_TRUE(decode(host, encode(owner, kWalking)));
    log::LogCapture capture;
    // The reader is made here and not through decode(), because its state and error are checked
    // after the refusal.
    BinaryReader r(c.bytes, "touch sample");
    EXPECT_FALSE(host.read(r));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(capture.containsPart("Malformed touch sample")) << r.error();
    EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();

    // The refused bytes changed nothing: the next change still applies over the good sample.
    TouchSample next = kWalking;
    next.movement = -1;
    // Only movement is sent, so the rest comes from what the host stored. In 0x01 0x02 0x07 the x
    // value reads well before the refusal, and would show here if it had been kept.
    const std::optional<TouchSample> got = decode(host, encode(owner, next));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, TouchSampleCodec::rounded(next));
  }
}

TEST(TouchSampleCodec, AChangeInARefusedSampleIsRightAgainWithTheNextFullOne) {
  TouchSampleCodec owner, host;
  ASSERT_TRUE(decode(host, encode(owner, kWalking)));
  TouchSample jumped = kWalking;
  jumped.doubleTap = 3;
  // The owner counts jumped as sent whatever the host makes of it, so the next samples leave
  // doubleTap out.
  Bytes lost = encode(owner, jumped);
  lost.push_back(0);  // spoilt on the way
  EXPECT_FALSE(decode(host, lost));
  std::optional<TouchSample> got;
  // Two samples are behind, so this ends on number kFullEvery, the last before the next full one.
  for (int i = 2; i < TouchSampleCodec::kFullEvery; ++i) got = decode(host, encode(owner, jumped));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->doubleTap, 0);  // only the full sample carries what was lost
  got = decode(host, encode(owner, jumped));
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, TouchSampleCodec::rounded(jumped));
}

}  // namespace
}  // namespace tf
