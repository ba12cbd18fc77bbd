#pragma once
// Compact wire form of the per-frame touch sample, sent 60 times a second by every player.
// Floats travel as whole numbers of a fixed step (positions 1/512, aim angle 1/16 degree, pull
// 1/8192), each field as a zigzag varuint, and only the fields that differ from the sample before:
//
//   varuint mask (bit i: field i follows), then each marked field in bit order as zigzag varuint
//   fields: 0 x, 1 y, 2 aim angle, 3 pull, 4 attack, 5 movement, 6 double tap, 7 z, 8 status,
//           9 dead (0 or 1)
//
// The commonest changes take the low bits so that their mask fits one byte. Every kFullEvery-th
// sample carries every field, so a receiver that refused a malformed one is right again soon.
// One codec keeps what it last wrote and what it last read apart: the host's own player both
// sends and receives through the same one.
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"
#include "game/net/TouchSample.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tf {

class TouchSampleCodec {
 public:
  static constexpr float kPositionStep = 1.0f / 512;
  static constexpr float kAngleStep = 1.0f / 16;
  static constexpr float kPullStep = 1.0f / 8192;
  static constexpr int kFullEvery = 60;
  static constexpr int kFieldCount = 10;

  // What a receiver gets for `s`: its floats on the wire's steps.
  static TouchSample rounded(const TouchSample& s);

  void write(const TouchSample& s, BinaryWriter& w);
  // The sample in `r`, which must hold nothing else; empty when the bytes are malformed (the
  // reader has logged why) and then what was read before stays the base of the next one.
  std::optional<TouchSample> read(BinaryReader& r);

 private:
  using Fields = std::array<std::int32_t, kFieldCount>;
  static Fields toFields(const TouchSample& s);
  static TouchSample fromFields(const Fields& f);

  Fields written_{};
  int untilFull_ = 0;
  Fields read_{};
};

}  // namespace tf
