#pragma once
// The player character's controller. On the local player it turns touches into gestures
// (hold to walk or dash, swipe to draw the bow, tap-tap to roll or jump), moves the character,
// spends and recovers stamina and publishes every decision into CorvaneTouchSyn; on the other
// phones' copies it replays what was published. The bow's draw, aim and release live in
// PlayerBow, the touch classification in PlayerTouches; both work on this component's fields.
#include "engine/core/Engine.h"
#include "engine/input/Touch.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Animator;
class AudioSource;
class CharacterController2D;
class CorvaneTouchSyn;
class FollowCamera;
class GameObject;
class LineRenderer;
class ParticleSystem;
class PlayerState;
class Prefab;
class PositionConstraint;
class TrailRenderer;
class TwoBoneIkSolver;
class WeaponCharge;
struct BowDamage;
struct SoundClip;

class PlayerMovement : public Component {
 public:
  // Class-wide flags of one running game.
  struct Shared {
    bool gameStart = false;  // hunt input is live (set once a hunt's curtain has closed)
  };
  static Shared& shared(Engine& engine) { return engine.slot<Shared>(); }

  using ArrowPool = std::deque<Ref<GameObject>>;

  // ---- movement and stamina ----
  float stamina = 1;
  std::array<float, 6> staminaCost{0.002f, 0.001f, 0.005f, 0.2f, 0.2f, 0.0008f};
  float tiredWait = 2;
  Ref<CharacterController2D> controller;
  Ref<Animator> animator;
  Ref<FollowCamera> mainCamera;
  Ref<ParticleSystem> frontleg, backleg;
  Ref<PlayerState> playerstate;
  Ref<PositionConstraint> shadow;
  Ref<CorvaneTouchSyn> remoteTouch;
  Ref<TrailRenderer> trail;  // the movement trail, coloured by the worn armour
  float speed = 18;
  float backSpeed = 10;
  float horizontalMove = 0;
  float tapTime = 0.2f;
  bool jump = false, back = false, prepareAttack = false, attack = false, fastAttack = false, readyAttack = false,
       doupleTap = false, tired = false, damaged = false, die = false, roll = false;
  bool attachside = false;
  bool movementMode = false;
  std::array<int, 4> screenPos{};
  std::vector<int> BegintouchList;
  std::vector<float> BeginTImeList;
  std::vector<Vec2> BeginPosList;
  int moveTouch = -1, attackTouch = -1, doubleTouch = -1;
  Vec3 attackOrigin, attackPos;
  RoutineHandle turnCamera, staminaNoCost;
  std::vector<std::shared_ptr<const SoundClip>> stepSounds;
  std::vector<Ref<AudioSource>> audioSource;  // 0 front step, 1 back step, 2 jump, 3 roll, 4 bow

  // ---- the bow ----
  Ref<LineRenderer> arrowTrajectory;
  std::shared_ptr<const Prefab> arrow;
  Ref<Transform> shootingHandPos, weaponStringPos;
  Ref<Transform> arrowEffect;
  std::vector<Ref<Transform>> arrows;  // in the hand; 0 is the nocked arrow
  Ref<Transform> solverWeaponTarget, solverPullTarget, weaponOrigin, pullOrigin, head, attackPosHolder;
  std::vector<Ref<Transform>> attackPoses;
  Ref<TwoBoneIkSolver> sovlerWeapon, solverPull;
  Ref<WeaponCharge> charge;
  int chargeLevel = 1;
  std::shared_ptr<ArrowPool> inactiveArrow = std::make_shared<ArrowPool>();
  std::array<Vec3, 5> previousAttackPos{};
  float forceValue = 0;
  int num_arrow_prepare = 3;
  int num_arrow_onHand = 0;
  std::vector<std::shared_ptr<const SoundClip>> attackSounds;
  std::shared_ptr<const BowDamage> bowDamage;  // what this player's arrows carry (PlayerState sets it)

  PlayerMovement();
  ~PlayerMovement() override;

  void reflect(Reflector& r) override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onDestroy() override;

  bool isLocal() const;
  bool drawing() const { return prepareAttack || fastAttack; }
  bool facingRight() const;

  // Movement.
  void assignMovement(int value);
  void touchMovement(const Touch& t);
  void initiateRoll(bool direction);
  void initiateJump(bool direction);
  void becomeTired();
  void externalCalledTired() { becomeTired(); }
  void noStaminCost(float duration);
  void stopMovement();
  void setUpStepSound(const std::vector<std::shared_ptr<const SoundClip>>& sounds) { stepSounds = sounds; }
  void uiToggle(const std::string& layer);
  void reset();
  void Damaged(bool mode, bool reaction);
  void Die();
  void refreshMoveParameters();

  // Animation events of the moves.
  void Jump();
  void finishJump();
  void Roll();
  void RollFinish();
  void turn();
  void changeCameraBias();
  void flinchFinish();
  void playLegParticle(int mode);
  void fastTurnEnd();

  // The bow (PlayerBow).
  void initiateAttack();
  void touchAttack(const Touch& t);
  void prepareArrows(int mode);
  void pullWeapon();
  void readyArrowAttack();
  void releaseArrow();
  void finishAttack();
  void upArrowEffect(int mode);
  void DownArrowEffect();
  void changeArrowType(std::shared_ptr<const Prefab> newArrow, const Color& trajectory,
                       std::shared_ptr<const Prefab> newCharge, const Color& chargeColor1, const Color& chargeColor2);
  void changeTrail(const Color& colorS, const Color& colorE);
  void removeAllArrow();
  void makeArrows();
  void refreshBowParameters();

  // Pulses published for 0.12 s.
  void publishDoubleTap(int code);
  void publishAttack(int code);

  bool replayingShot = false;  // another copy's shot is being replayed
  // Smoothing state of the aim rig: pull origin, pull target, weapon origin, weapon target;
  // the head's angle; the string's return.
  std::array<Vec3, 4> rigVelocity{};
  float headVelocity = 0;
  Vec3 stringVelocity;

 private:
  Routine tiredRoutine();
  Routine holiday(float duration);
  Routine reframe(bool towardLeft);
  Routine invulnerable(float seconds);
  Routine clearDoubleTap();
  Routine clearAttack();
  void replayRemote();
  void playStep(int channel);
  void play(int channel);
  void bindShadow();

  bool heavyHit_ = false;
  unsigned shadowCheck_ = 0;
  float cameraVelocity_ = 0;
};

}  // namespace tf
