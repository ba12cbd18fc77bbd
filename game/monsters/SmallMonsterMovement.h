#pragma once
// The behaviour of a small monster. The host decides when to turn toward its target and when
// to attack, raising animation booleans and counting each decision in a replicated counter
// that the clients copy; the animations (walk, hop, fly, attack, turn) call back in to move,
// hop, fly, release the attack's projectile and clear the booleans, on every peer.
#include "engine/math/Vec3.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

class Animator;
class CharacterController2D;
class EnemyState;
class Prefab;

class SmallMonsterMovement : public net::NetworkedComponent {
 public:
  Ref<EnemyState> MonsterMainState;
  Ref<CharacterController2D> controller;
  float jumpRate = 0;     // seconds between hops of the walk and forward flight; 0 = every step
  float attackRange = 0;  // the target must be nearer than this for an attack
  float attackRate = 1;   // seconds between turn/attack decisions
  bool flip = true;
  bool doesAttack = false;
  Vec3 DamagespawnPoint;
  std::shared_ptr<const Prefab> bullet;
  Ref<Transform> targetedPlayer;  // host only
  std::vector<Ref<Transform>> playerPos;
  RoutineHandle movementRoutine;
  std::vector<std::string> movementwords{"Attack", "Turn"};
  float movementTime = 0;
  float attackTime = 0;
  float slotDown = 1;
  int localRemoteStateTurn = 0, localRemoteStateAttack = 0;
  net::Replicated<int> remoteStateTurn{*this};    // bit 1
  net::Replicated<int> remoteStateAttack{*this};  // bit 2

  SmallMonsterMovement();
  ~SmallMonsterMovement() override;

  void reflect(Reflector& r) override;
  void start() override;
  void fixedUpdate() override;
  void update() override;

  void assignAttack();
  void checkFlip(Vec3 pos2);
  void attack(bool isAttack);
  bool determineIfAttack(float difference) const;

  // Animation cues.
  void moveRoutine(float speed);
  void flyRoutine(const std::string& speedAndLimit);
  void jump(float speed);
  void Stop();
  void initiateBullet();
  void finishMovement(int i);
  // The turn animation turns the monster through its controller, so that m_FacingRight stays
  // true to the picture.
  void Flip();

  bool moving() const;

 private:
  Routine walking(float speed);
  Routine forwardFlight(float speed, float limit);
  Routine randomFlight(float limit);
  bool alive() const;
  float facingSign() const;
  bool facingRight() const;
  void setWord(int i, bool on);
  Animator* animator() const;
  Routine stepWait();
};

}  // namespace tf
