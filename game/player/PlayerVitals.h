#pragma once
// The combat side of PlayerState: taking a hit, the refill of recoverable hit points, the
// poisoned and stunned states, the hit-point drain, the timed drinks and the host's handling of
// the damage command. PlayerState's operations hand over to these; the timed routines run on
// the PlayerState component, so they end with it.
#include "engine/routine/Routine.h"

namespace tf {

class GameObject;
class PlayerState;

class PlayerVitals {
 public:
  static void hitPlayer(PlayerState& p, int damage, bool mode, bool reaction);
  static void restartRefill(PlayerState& p);
  static void becomePoisoned(PlayerState& p, int tickDamage);
  static void becomeStunned(PlayerState& p);
  static void drainHp(PlayerState& p);
  static void powerUp(PlayerState& p, float duration, float increase);
  static void criticalUp(PlayerState& p, float duration, float increase);
  static void defenceUp(PlayerState& p, float duration, float increase);
  // Host side of CmdDamage.
  static void damageMonster(PlayerState& p, GameObject* enemy, int damage);

 private:
  static Routine refill(PlayerState& p, float delay);
  static Routine poisoned(PlayerState& p, int tickDamage);
  static Routine stunnedRoutine(PlayerState& p);
  static Routine drain(PlayerState& p, int points);
};

}  // namespace tf
