#pragma once
// Sorts the local player's touches into the four gestures: a held finger walks or dashes, a
// finger that moves far enough before it is lifted or held draws the bow, and a quick tap
// followed by a second touch rolls or jumps. Works on PlayerMovement's pending lists.
namespace tf {

class PlayerMovement;
struct Touch;

class PlayerTouches {
 public:
  static constexpr float kMoveLimit = 0.02f;  // screen fractions a held or tapping finger may stray

  // One frame's touches.
  static void classify(PlayerMovement& m);

 private:
  static void began(PlayerMovement& m, const Touch& t);
  // A pending touch after its first frame; true when it was classified this frame.
  static bool pending(PlayerMovement& m, const Touch& t, int index);
  static void becomeAiming(PlayerMovement& m, const Touch& t, int index);
  static void forget(PlayerMovement& m, int index);
};

}  // namespace tf
