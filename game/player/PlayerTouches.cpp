/*
 * A new finger waits in three parallel lists until its lift or tapTime decides whether it is a
 * tap, a walk or an aim. Once it is a walk or an aim, moveTouch or attackTouch routes its later
 * phases straight to the owner. A tap opens a window in which the next touch rolls or jumps at
 * once, without becoming pending.
 */
#include "game/player/PlayerTouches.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>

namespace tf {

void PlayerTouches::reflect(Reflector& r) { r.field("tapTime", tapTime); }

void PlayerTouches::start() {
  const Input& in = Input::of(owner_.engine());
  const int w = static_cast<int>(in.screenWidth()), h = static_cast<int>(in.screenHeight());
  screenPos = {w / 4, w / 2, w * 3 / 4, h / 2};
  forgetPending();
}

void PlayerTouches::forgetPending() {
  BegintouchList.clear();
  BeginTImeList.clear();
  BeginPosList.clear();
}

void PlayerTouches::classify() {
  const Input& in = Input::of(owner_.engine());
  for (const Touch& t : in.touches()) {
    if (t.claimed) continue;  // an interface control's finger
    if (t.phase == TouchPhase::Began) {
      // A finger that lands while the hunter is dead is never listed, so it stays without effect
      // until it touches down again.
      if (!owner_.isDead()) began(t);
      continue;
    }
    const auto it = std::find(BegintouchList.begin(), BegintouchList.end(), t.fingerId);
    if (it != BegintouchList.end()) {
      pending(t, static_cast<int>(it - BegintouchList.begin()));
    } else if (t.fingerId == moveTouch) {
      owner_.touchMovement(t);
    } else if (t.fingerId == attackTouch) {
      aimingTouch(t);
    }
  }
}

// Outside movementMode an 800 pixel wide screen has borders at 200, 400 and 600: x 150 gives -2,
// 300 gives -1, 500 gives 1 and 700 gives 2.
bool PlayerTouches::moveCode(const Touch& t, int& code) {
  code = 0;
  if (isFinished(t.phase)) {
    moveTouch = -1;
    return true;
  }
  const float x = t.position.x;
  // This mode has no dash codes, and its border lies in the half the aiming finger did not start
  // in.
  if (movementMode) {
    if (attachside)
      code = x < static_cast<float>(screenPos[0]) ? -1 : 1;
    else
      code = x <= static_cast<float>(screenPos[2]) ? -1 : 1;
  } else if (owner_.drawing()) {
    movementMode = true;
    return false;
  } else if (x < static_cast<float>(screenPos[0])) {
    code = -2;
  } else if (x <= static_cast<float>(screenPos[1])) {
    code = -1;
  } else if (x > static_cast<float>(screenPos[2])) {
    code = 2;
  } else {
    code = 1;
  }
  return true;
}

void PlayerTouches::began(const Touch& t) {
  if (!doupleTap) {
    BegintouchList.push_back(t.fingerId);
    BeginTImeList.push_back(0);
    BeginPosList.push_back(t.position);
    return;
  }
  doubleTouch = -1;  // the second touch of the double tap
  const bool right = owner_.facingRight();
  if (owner_.drawing())
    owner_.initiateJump(right);
  else if (t.position.y > static_cast<float>(screenPos[3]))
    owner_.initiateJump(right);
  else
    owner_.initiateRoll(right);
}

bool PlayerTouches::pending(const Touch& t, int i) {
  const std::size_t k = static_cast<std::size_t>(i);
  const Input& in = Input::of(owner_.engine());
  BeginTImeList[k] += owner_.time().deltaTime();
  const float elapsed = BeginTImeList[k];
  // Measured from the landing point in screen fractions, so the limit does not depend on
  // resolution.
  const float d = (in.toViewport(t.position) - in.toViewport(BeginPosList[k])).length();
  if (isFinished(t.phase) && elapsed < tapTime) {
    if (d > kMoveLimit) {
      becomeAiming(t, i);
    } else {
      doubleTouch = t.fingerId;
      doupleTap = true;
      owner_.startRoutine(closeTapWindow());
      forget(i);
    }
    return true;
  }
  // With tapTime 0.2, a finger still down at 0.2 s walks if it strayed 0.01 and aims if it strayed
  // 0.05.
  if (elapsed >= tapTime) {
    if (d < kMoveLimit) {
      moveTouch = t.fingerId;
      forget(i);
      movementMode = owner_.drawing();
      owner_.touchMovement(t);
    } else {
      becomeAiming(t, i);
    }
    return true;
  }
  return false;
}

Routine PlayerTouches::closeTapWindow() {
  co_await seconds(tapTime);
  doupleTap = false;
}

void PlayerTouches::becomeAiming(const Touch& t, int i) {
  // A tired hunter cannot start a draw, or the shot would leave unaimed when the tired state
  // ends: a finger still down waits to draw until then, a lifted one is gone.
  if (owner_.isTired()) {
    // A waiting finger stays listed and is measured again next frame, so one that drifts back
    // within kMoveLimit walks instead.
    if (isFinished(t.phase)) forget(i);
    return;
  }
  const Vec2 start = BeginPosList[static_cast<std::size_t>(i)];
  attachside = start.x >= static_cast<float>(screenPos[1]);
  // Set before aimingTouch(), which may clear it at once when the touch already ends the draw.
  attackTouch = t.fingerId;
  attackOrigin = Vec3(start);
  forget(i);
  owner_.initiateAttack();
  aimingTouch(t);
}

void PlayerTouches::aimingTouch(const Touch& t) {
  if (owner_.touchAttack(t)) attackTouch = -1;  // the draw was let go: the finger aims no more
}

// The lists share one index, so all three must shrink together; later entries move down and the
// index is stale afterwards.
void PlayerTouches::forget(int i) {
  BegintouchList.erase(BegintouchList.begin() + i);
  BeginTImeList.erase(BeginTImeList.begin() + i);
  BeginPosList.erase(BeginPosList.begin() + i);
}

}  // namespace tf
