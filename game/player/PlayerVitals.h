#pragma once
// The player's vitals, a part of PlayerState: hit points and their refill after a hit, the
// poisoned and stunned states, the hit-point drain, the timed drinks and the host's handling of
// the damage command. The timed routines run on the owning component, so they end with it.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace tf {

class GameObject;
class PlayerState;
class Reflector;
class Transform;

class PlayerVitals {
 public:
  explicit PlayerVitals(PlayerState& owner) : owner_(owner) {}
  PlayerVitals(const PlayerVitals&) = delete;
  PlayerVitals& operator=(const PlayerVitals&) = delete;

  int HP = 100;             // 0..100
  int RecoverableHP = 100;  // what hit points refill up to after a hit
  bool posioned = false, stunned = false;
  float posionedGudge = 0, stunGudege = 0;
  bool hitable = true;
  float invulnerableTimeHeavy = 1.0f, invulnerableTimeLight = 0.5f;
  std::vector<Ref<Transform>> damageTriggers;   // the hurt boxes, each with a PlayerDamageTrigger
  Ref<GameObject> poisonEffect, sunnedSEffect;  // poison cloud and stun stars
  bool hpdrainInporgress = false;

  // Its asset fields, in the order the player prefab lists them after the skeleton.
  void reflect(Reflector& r);

  // Start of a hunt and revive.
  void reset();
  // mode: heavy hit; reaction: a silent hit with no flinch and no invulnerability window.
  void hitPlayer(int damage, bool mode, bool reaction);
  void becomePoisoned(int tickDamage);
  void becomeStunned();
  void drainHp();
  void powerUp(float duration, float increase);
  void criticalUp(float duration, float increase);
  void defenceUp(float duration, float increase);
  // One attack touching several hurt boxes in the same physics step hurts once, and so does one
  // whose touch goes on into the next step (a bullet's strike and the field it leaves there):
  // false for the later touches.
  bool firstTouchInStep(GameObject& attack, std::int64_t step);
  // Host side of CmdDamage.
  void damageMonster(GameObject* enemy, int damage);

 private:
  void restartRefill();
  Routine refill(float delay);
  Routine poisoned(int tickDamage);
  Routine stunnedRoutine();
  Routine drain(int points);

  PlayerState& owner_;
  RoutineHandle powerUpRoutine, critUpRoutine, defenceRputine, autoRecovery;
  float rawDamageOrigin = 0, critOrigin = 0;  // the values before the running drink
  int defenceOrigin = 0;
  Ref<GameObject> lastAttack;
  std::int64_t lastAttackStep = -1;
};

}  // namespace tf
