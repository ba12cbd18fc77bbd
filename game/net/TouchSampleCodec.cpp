/*
 * Turns a sample into ten integers and back, and codes each sample as a change from the one
 * before. write() measures against written_, read() builds on read_. Samples therefore have to be
 * read in the order they were written; a lost one leaves its changes missing until those fields
 * are sent again.
 */
#include "game/net/TouchSampleCodec.h"

#include <cmath>

namespace tf {
namespace {

// The values serve as array indexes and as mask bits, so reordering them changes the wire format.
enum Field { kX, kY, kAim, kPull, kAttack, kMovement, kDoubleTap, kZ, kStatus, kDead };

// Non-finite values go as 0 and huge ones are clamped: what we send must decode.
std::int32_t steps(float v, float step) {
  if (!std::isfinite(v)) return 0;
  constexpr double kLimit = 1 << 30;
  // Rounded and clamped in double before the cast, which is undefined for a value outside int32.
  // 1.3 at 1/512 is 665.6 steps, goes as 666 and comes back as about 1.3008.
  const double q = std::round(static_cast<double>(v) / step);
  return static_cast<std::int32_t>(q < -kLimit ? -kLimit : q > kLimit ? kLimit : q);
}

float value(std::int32_t q, float step) { return static_cast<float>(q * static_cast<double>(step)); }

std::uint32_t zigzag(std::int32_t v) {
  // Small values of either sign stay short: 3 becomes 6 and -3 becomes 5.
  return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}

std::int32_t unzigzag(std::uint32_t z) { return static_cast<std::int32_t>((z >> 1) ^ (0u - (z & 1u))); }

}  // namespace

TouchSampleCodec::Fields TouchSampleCodec::toFields(const TouchSample& s) {
  Fields f{};
  f[kX] = steps(s.position.x, kPositionStep);
  f[kY] = steps(s.position.y, kPositionStep);
  f[kZ] = steps(s.position.z, kPositionStep);
  f[kAim] = steps(s.aimAngle, kAngleStep);
  f[kPull] = steps(s.pull, kPullStep);
  f[kAttack] = s.attack;
  f[kMovement] = s.movement;
  f[kDoubleTap] = s.doubleTap;
  f[kStatus] = s.status;
  f[kDead] = s.dead ? 1 : 0;
  return f;
}

TouchSample TouchSampleCodec::fromFields(const Fields& f) {
  TouchSample s;
  s.movement = f[kMovement];
  s.doubleTap = f[kDoubleTap];
  s.attack = f[kAttack];
  s.aimAngle = value(f[kAim], kAngleStep);
  s.pull = value(f[kPull], kPullStep);
  s.position = {value(f[kX], kPositionStep), value(f[kY], kPositionStep), value(f[kZ], kPositionStep)};
  s.status = f[kStatus];
  s.dead = f[kDead] != 0;
  return s;
}

TouchSample TouchSampleCodec::rounded(const TouchSample& s) { return fromFields(toFields(s)); }

void TouchSampleCodec::write(const TouchSample& s, BinaryWriter& w) {
  const Fields f = toFields(s);
  // untilFull_ starts at 0, so the first sample is full and the 61st is the next.
  const bool full = untilFull_ == 0;
  untilFull_ = full ? kFullEvery - 1 : untilFull_ - 1;
  std::uint32_t mask = 0;
  for (int i = 0; i < kFieldCount; ++i)
    if (full || f[i] != written_[i]) mask |= 1u << i;
  w.writeVarUint(mask);
  for (int i = 0; i < kFieldCount; ++i)
    if (mask & (1u << i)) w.writeVarUint(zigzag(f[i]));
  written_ = f;
}

std::optional<TouchSample> TouchSampleCodec::read(BinaryReader& r) {
  const std::uint32_t mask = r.readVarUint();
  if (r.ok() && mask >> kFieldCount) r.fail("a touch sample marks fields it does not have");
  // Work on a copy: a failure part way through must not leave read_ half updated.
  Fields f = read_;
  for (int i = 0; i < kFieldCount && r.ok(); ++i)
    if (mask & (1u << i)) f[i] = unzigzag(r.readVarUint());
  if (r.ok() && f[kDead] != 0 && f[kDead] != 1) r.fail("a touch sample's death flag is neither 0 nor 1");
  if (!r.ok() || !r.expectEnd()) return std::nullopt;
  read_ = f;
  return fromFields(f);
}

}  // namespace tf
