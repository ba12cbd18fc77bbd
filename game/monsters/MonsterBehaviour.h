#pragma once
// What the behaviours of the larger monsters share. The host decides: every physics step it
// tracks a target, turns toward it, tires, shakes off arrows, flinches and (big and legendary)
// rages, and every statecheckRate seconds picks an attack by distance and chance, or a move or a
// run. A decision raises an animation boolean and adds 1 to a replicated counter. The
// animations perform, calling back through the cues on every peer; clients copy the counters.
// A member behaviour gives its words, its counters in its own order and its shake.
#include "engine/math/Vec2.h"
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

class MonsterBehaviour : public net::NetworkedComponent {
 public:
  // Readiness flags.
  static constexpr int kTurn = 0, kAttack = 1, kMove = 3, kRun = 4;

  Ref<EnemyState> state;
  bool autoStub = false;
  Ref<CharacterController2D> controller;
  Ref<Transform> reference;  // where distance and facing to the target are measured from
  float fixPlayerDuration = 10;
  std::vector<Ref<Transform>> playerPos;
  Ref<Transform> targetedPlayer;
  std::vector<float> runIncrease{0, 0, 0};  // gauge: below this distance, per state check, per damaged step
  float runGudge = 0;
  RoutineHandle movementRoutine;
  std::vector<float> bufferDurations;  // [0] turn, [1] attack, [2] unused, [3 + k] member's
  std::vector<std::string> actionWords;
  std::vector<bool> canPerformMovment = std::vector<bool>(5, true);
  bool startMove = false;
  float fatiqueTiredDuration = 3;
  float shakeDuration = 1;
  float flinchChance = 0;
  std::vector<float> attackChances;
  float statecheckRate = 1;
  int maxArrowOnBody = 10;
  std::vector<Vec2> attackDistances;
  float fatiqueLimit = 1;
  float fatigue = 0;
  float previousHp = 0;
  float time = 0, time2 = 0;  // target timer, state-check timer
  float differenceInDistance = 0;
  bool facingPlayer = false;
  Ref<GameObject> stunEffect, posionEffect;
  float tempSpeed = 0;
  bool inshake = false;
  float flyingSpeed = 0;
  // Big and legendary monsters.
  bool flyingMonster = false;
  std::vector<bool> canAttack;
  std::vector<float> RageattackChances;
  float rageDuration = 10, rageIncrease = 0, rageGaudge = 0;
  bool inRage = false;
  float shakeBuffer = 8;
  bool ableTonaimateShake = true;
  std::vector<std::shared_ptr<const Prefab>> bullet;  // the monster's shots
  Ref<Transform> bulletReferencePt;                   // where shots are made
  // The counters every member starts with, replicated first (dirty bits 1 to 16); a member's own
  // follow them. The local copies are a client's last-seen values.
  int localRemoteMove = 0, localRemoteTired = 0, localRemoteStun = 0, localRemoteFlinch = 0, localRemoteShake = 0;
  net::Replicated<int> RemoteMove{*this};
  net::Replicated<int> RemoteTired{*this};
  net::Replicated<int> RemoteStun{*this};
  net::Replicated<int> RemoteFlinch{*this};
  net::Replicated<int> RemoteShake{*this};

  ~MonsterBehaviour() override;

  void start() override;
  void fixedUpdate() override;
  void update() override;

  // Host-side checks, each physics step.
  void checkFatiqueLevel();
  void checkNeedToShake();
  void checkFlinch();
  void checkPlayerPosition();
  void enemyStateDetermine();
  void checkRage();

  void determineTargetPlayer();
  void startMovement(int i);
  void finishMovement(int i);
  void shake(float duration);

  // Animation cues.
  void moveRoutine(float speed);
  void Stop();
  void addFatique(float fatiqueAmount);
  void startTired(float duration, bool isStun);
  void restartAttackFlag(int i);
  // Big and legendary: flight with take-off and cruise, a run in the air, a teleport beside the
  // target.
  void startFlying(const std::string& input);  // "speed|timeToStartMove|verticalLimit"
  void setFlyingSpeed(float input);
  void stopFlyingRUn();
  void teleportToX(float offset);
  // The turn animation turns the monster through its controller, so that m_FacingRight stays
  // true to the picture.
  void Flip();

  bool alive() const;
  bool moving() const;
  int arrowsOnBody() const;

 protected:
  // What a member's counter stands for; `attack` tells the attacks apart.
  enum class Act { Move, Tired, Stun, Flinch, Shake, Attack, Run, Turn, Rage };
  struct Counter {
    Act act;
    int attack;
    net::Replicated<int>* remote;
    int* local;
  };
  // Indices into actionWords; attack k is firstAttack + k.
  struct Words {
    int move, run, firstAttack, turn, tired, flinch, shake, rage;
    int ableToLand = -1;  // flyers: cleared while a shake plays
  };

  // largeMonster: big and legendary (per-attack flags, rage, shake buffer).
  MonsterBehaviour(Words words, bool largeMonster);
  // The member's own counters, in the order its clients check them after the shared five.
  void setCounters(std::vector<Counter> counters);
  // The tuning every member reads from its template, and the cues every member answers.
  void reflectShared(Reflector& r);
  void reflectCues(Reflector& r);
  // What a walk's speed is multiplied by (a minion walks at half speed).
  virtual float speedFactor() const { return 1; }

  virtual Routine ShakeArrowOff(float duration) = 0;
  // Big and legendary: the shake animation at most once per shakeBuffer seconds; in between
  // the arrows fall off without it.
  Routine bufferedShake(float duration);
  // bullet[index], or null (logged) when the cue names none.
  const Prefab* shotTemplate(int index, const std::string& cue, const std::string& instruction) const;

  void setWord(int i, bool on);
  void setWord(const std::string& name, bool on);
  Animator* animator() const;
  float facingSign() const;
  bool facingRight() const;
  void count(Act act, int attack = -1);
  void performAttack(int k);
  void dropArrows();
  Routine restForBuffer(int action);
  Routine restartAttack(int i);
  Routine restForshakeBuffer();
  Routine Tired(float duration, bool isStun);
  Routine startRage(float duration);
  Routine moveForwardRoutine(float speed);
  Routine flight(float speed, float timeToStartMove, float verticalLimit);
  // Cruising flight at flyingSpeed: an upward push whenever the monster is below a line that
  // waves about verticalLimit by sinScale with a period of 2 pi seconds.
  Routine waveFlight(float verticalLimit, float sinScale);

  const Words words_;
  const bool large_;

 private:
  void copyHost();
  void startTiredCue(const std::string& durationAndStun);
  std::vector<Counter> counters_;
};

}  // namespace tf
