/*
 * Compares the local player's HP between fixed steps and adds a camera impulse when one step loses
 * at least `heavyHit`.
 */
#include "game/huntflow/HeavyHitShake.h"

#include "engine/camera/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"

namespace tf {

void HeavyHitShake::reflect(Reflector& r) {
  r.field("manager", manager);
  r.field("heavyHit", heavyHit);
  r.field("force", force);
  r.field("duration", duration);
}

void HeavyHitShake::fixedUpdate() {
  PlayerState* local = manager && manager->gameMode ? manager->getPlayer() : nullptr;
  if (!local) {
    // Forgetting the value makes the next hunt's first step only record HP, without comparing it
    // to the last hunt's.
    lastHp_ = -1;
    return;
  }
  const int hp = local->vitals().HP;
  // With the default 12, a fall from 80 to 68 shakes and 80 to 69 does not.
  if (lastHp_ >= 0 && lastHp_ - hp >= heavyHit) {
    CameraImpulse shake;
    shake.start = time().time();
    shake.duration = duration;
    shake.force = force;
    shake.frequency = 16;
    shake.direction = {0.35f, 1};
    CameraShake::of(engine()).add(shake);
  }
  lastHp_ = hp;
}

}  // namespace tf
