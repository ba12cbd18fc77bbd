#pragma once
// The player character's controller. On the local player it turns touches into gestures
// (hold to walk or dash, swipe to draw the bow, tap-tap to roll or jump), moves the character,
// spends and recovers stamina and publishes every decision into CorvaneTouchSyn; on the other
// phones' copies it replays what was published. Two parts hold state of their own: the bow
// (PlayerBow: the draw, aim and release, the arrows) and the touches (PlayerTouches: the
// touch classification). It reflects their asset fields among its own, under the same flat
// names, and keeps the operations that cues, other components and tests call by name.
#include "engine/core/Engine.h"
#include "engine/input/Touch.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/player/PlayerBow.h"
#include "game/player/PlayerTouches.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Animator;
class AudioSource;
class CharacterController2D;
class CorvaneTouchSyn;
class FollowCamera;
class ParticleSystem;
class PlayerState;
class Prefab;
class PositionConstraint;
class TrailRenderer;
struct SoundClip;

class PlayerMovement : public Component {
 public:
  // Class-wide flags of one running game.
  struct Shared {
    bool gameStart = false;  // hunt input is live (set once a hunt's curtain has closed)
  };
  static Shared& shared(Engine& engine) { return engine.slot<Shared>(); }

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
  bool jump = false, back = false, tired = false, damaged = false, die = false, roll = false;
  RoutineHandle turnCamera, staminaNoCost;
  std::vector<std::shared_ptr<const SoundClip>> stepSounds;
  std::vector<Ref<AudioSource>> audioSource;  // 0 front step, 1 back step, 2 jump, 3 roll, 4 bow

  PlayerMovement();
  ~PlayerMovement() override;

  void reflect(Reflector& r) override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onDestroy() override;

  PlayerBow& bow() { return bow_; }
  const PlayerBow& bow() const { return bow_; }
  PlayerTouches& touches() { return touches_; }
  const PlayerTouches& touches() const { return touches_; }

  // What the parts ask of it, besides the component's services and the animator, sync and
  // player state it points at (and the operations below that the gestures start).
  bool isLocal() const;
  bool drawing() const { return bow_.drawing(); }
  bool facingRight() const;
  bool isTired() const { return tired; }
  bool isDamaged() const { return damaged; }
  bool isDead() const { return die; }
  void spendDrawStamina();  // a frame of the bow held drawn; running out tires
  AudioSource* bowAudio() const;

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

  // The bow: handed over to PlayerBow.
  void initiateAttack();
  bool touchAttack(const Touch& t);  // true when the draw was let go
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

  PlayerBow bow_{*this};
  PlayerTouches touches_{*this};
  bool heavyHit_ = false;
  unsigned shadowCheck_ = 0;
  float cameraVelocity_ = 0;
};

}  // namespace tf
