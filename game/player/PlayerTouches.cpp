#include "game/player/PlayerTouches.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>

namespace tf {

void PlayerTouches::classify(PlayerMovement& m) {
  const Input& in = Input::of(m.engine());
  for (const Touch& t : in.touches()) {
    if (t.phase == TouchPhase::Began) {
      if (!m.die) began(m, t);
      continue;
    }
    const auto it = std::find(m.BegintouchList.begin(), m.BegintouchList.end(), t.fingerId);
    if (it != m.BegintouchList.end()) {
      pending(m, t, static_cast<int>(it - m.BegintouchList.begin()));
    } else if (t.fingerId == m.moveTouch) {
      m.touchMovement(t);
    } else if (t.fingerId == m.attackTouch) {
      m.touchAttack(t);
    }
  }
}

void PlayerTouches::began(PlayerMovement& m, const Touch& t) {
  if (!m.doupleTap) {
    m.BegintouchList.push_back(t.fingerId);
    m.BeginTImeList.push_back(0);
    m.BeginPosList.push_back(t.position);
    return;
  }
  const bool right = m.facingRight();
  if (m.drawing()) m.initiateJump(right);
  else if (t.position.y > static_cast<float>(m.screenPos[3])) m.initiateJump(right);
  else m.initiateRoll(right);
}

bool PlayerTouches::pending(PlayerMovement& m, const Touch& t, int i) {
  const std::size_t k = static_cast<std::size_t>(i);
  const Input& in = Input::of(m.engine());
  m.BeginTImeList[k] += m.time().deltaTime();
  const float elapsed = m.BeginTImeList[k];
  const float d = (in.toViewport(t.position) - in.toViewport(m.BeginPosList[k])).length();
  if (isFinished(t.phase) && elapsed < m.tapTime) {
    if (d > kMoveLimit) {
      becomeAiming(m, t, i);
    } else {
      m.doubleTouch = t.fingerId;
      m.doupleTap = true;
      m.startRoutine([](PlayerMovement& pm) -> Routine {
        co_await seconds(pm.tapTime);
        pm.doupleTap = false;
      }(m));
      forget(m, i);
    }
    return true;
  }
  if (elapsed >= m.tapTime) {
    if (d < kMoveLimit) {
      m.moveTouch = t.fingerId;
      forget(m, i);
      m.movementMode = m.drawing();
      m.touchMovement(t);
    } else {
      becomeAiming(m, t, i);
    }
    return true;
  }
  return false;
}

void PlayerTouches::becomeAiming(PlayerMovement& m, const Touch& t, int i) {
  const Vec2 start = m.BeginPosList[static_cast<std::size_t>(i)];
  m.attachside = start.x >= static_cast<float>(m.screenPos[1]);
  m.attackTouch = t.fingerId;
  m.attackOrigin = Vec3(start);
  forget(m, i);
  m.initiateAttack();
  m.touchAttack(t);
}

void PlayerTouches::forget(PlayerMovement& m, int i) {
  m.BegintouchList.erase(m.BegintouchList.begin() + i);
  m.BeginTImeList.erase(m.BeginTImeList.begin() + i);
  m.BeginPosList.erase(m.BeginPosList.begin() + i);
}

}  // namespace tf
