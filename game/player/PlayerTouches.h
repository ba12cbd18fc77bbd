#pragma once
// The touches, a part of PlayerMovement: sorts the local player's touches into the four
// gestures. A held finger walks or dashes by its screen zone, a finger that moves far enough
// before it is lifted or held draws the bow, and a quick tap followed by a second touch rolls
// or jumps. It owns the pending touches, the fingers each gesture follows and the screen zones;
// its asset field (tapTime) is reflected by the movement through reflect(). Of its movement it
// uses the component's services and the gestures' operations and queries the movement names.
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"

#include <array>
#include <vector>

namespace tf {

class PlayerMovement;
class Reflector;
struct Touch;

class PlayerTouches {
 public:
  static constexpr float kMoveLimit = 0.02f;  // screen fractions a held or tapping finger may stray

  explicit PlayerTouches(PlayerMovement& owner) : owner_(owner) {}
  PlayerTouches(const PlayerTouches&) = delete;
  PlayerTouches& operator=(const PlayerTouches&) = delete;

  float tapTime = 0.2f;            // set by the asset (reflect)
  std::array<int, 4> screenPos{};  // a quarter, a half, three quarters of the width; half the height
  // The touches not classified yet: finger, time held, where it came down.
  std::vector<int> BegintouchList;
  std::vector<float> BeginTImeList;
  std::vector<Vec2> BeginPosList;
  int moveTouch = -1, attackTouch = -1, doubleTouch = -1;
  bool doupleTap = false;     // a tap's window for the second touch is open
  bool attachside = false;    // the aiming finger came down in the right half
  bool movementMode = false;  // the walking finger took over while the bow was drawn
  Vec3 attackOrigin;          // where the aiming finger came down, pixels

  // The asset field, in the order and under the name of the movement's reflect().
  void reflect(Reflector& r);
  void start();  // the zones of the screen as it is; nothing pending
  void forgetPending();

  // One frame's touches.
  void classify();
  // The walking code (-2..2) of the walking finger; false when the finger has only taken over
  // as the walking finger of a draw and moves nothing this time.
  bool moveCode(const Touch& t, int& code);

 private:
  void began(const Touch& t);
  // A pending touch after its first frame; true when it was classified this frame.
  bool pending(const Touch& t, int index);
  void becomeAiming(const Touch& t, int index);
  void aimingTouch(const Touch& t);
  void forget(int index);
  Routine closeTapWindow();

  PlayerMovement& owner_;
};

}  // namespace tf
