/*
 * Moves the hunter, spends its stamina and plays its reactions, both on its own phone and on the
 * copies other phones show. The local hunter publishes small codes on remoteTouch for walking,
 * rolling, jumping and shooting; a copy reads them in update and runs the same methods.
 * assignMovement turns a walking code into horizontalMove, and fixedUpdate applies it to the
 * controller. The flags roll, jump, damaged and tired shut out one another's actions, and
 * animation cues lower most of them again. Everything about the bow is passed on to bow_.
 */
#include "game/player/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/camera/FollowCamera.h"
#include "engine/character/CharacterController2D.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/PlayerMap.h"
#include "game/player/PlayerState.h"
#include "game/player/PositionConstraint.h"
#include "game/player/SkinPose.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tf {

PlayerMovement::PlayerMovement() = default;
PlayerMovement::~PlayerMovement() = default;

void PlayerMovement::reflect(Reflector& r) {
  r.field("stamina", stamina);
  r.field("tiredWait", tiredWait);
  r.field("controller", controller);
  r.field("animator", animator);
  r.field("frontleg", frontleg);
  r.field("backleg", backleg);
  r.field("playerstate", playerstate);
  r.field("shadow", shadow);
  r.field("remoteTouch", remoteTouch);
  r.field("trail", trail);
  r.field("speed", speed);
  r.field("backSpeed", backSpeed);
  touches_.reflect(r);  // tapTime
  r.field("stepSounds", stepSounds);
  r.field("audioSource", audioSource);
  bow_.reflect(r);  // arrowTrajectory .. attackSounds

  // Animation clips call these by name. finishJump, RollFinish and flinchFinish lower the jump,
  // roll and damaged flags, so without their cue the hunter stays in that state until something
  // else, such as reset, clears it.
  r.cue("Jump", &PlayerMovement::Jump);
  r.cue("finishJump", &PlayerMovement::finishJump);
  r.cue("Roll", &PlayerMovement::Roll);
  r.cue("RollFinish", &PlayerMovement::RollFinish);
  r.cue("turn", &PlayerMovement::turn);
  r.cue("changeCameraBias", &PlayerMovement::changeCameraBias);
  r.cue("flinchFinish", &PlayerMovement::flinchFinish);
  r.cue("playLegParticle", &PlayerMovement::playLegParticle);
  r.cue("fastTurnEnd", &PlayerMovement::fastTurnEnd);
  r.cue("prepareArrows", &PlayerMovement::prepareArrows);
  r.cue("pullWeapon", &PlayerMovement::pullWeapon);
  r.cue("readyArrowAttack", &PlayerMovement::readyArrowAttack);
  r.cue("releaseArrow", &PlayerMovement::releaseArrow);
  r.cue("finishAttack", &PlayerMovement::finishAttack);
  r.cue("upArrowEffect", &PlayerMovement::upArrowEffect);
  r.cue("DownArrowEffect", &PlayerMovement::DownArrowEffect);
}

// A hunter without a sync component counts as not local.
bool PlayerMovement::isLocal() const { return remoteTouch && remoteTouch->isLocalPlayer(); }

// Without a controller the hunter is taken to face right.
bool PlayerMovement::facingRight() const { return !controller || controller->m_FacingRight; }

// Called each frame while the string is held. The cost is taken only when stamina covers it, so
// drawing alone never pushes stamina below zero; it tires the hunter instead.
void PlayerMovement::spendDrawStamina() {
  const float cost = staminaCost[5];
  if (stamina < cost)
    becomeTired();
  else
    stamina -= cost;
}

// Source 4 is the bow's; 0 and 1 play the steps, 2 the jump and 3 the roll.
AudioSource* PlayerMovement::bowAudio() const { return audioSource.size() > 4 ? audioSource[4].get() : nullptr; }

// Only the local hunter takes the camera and the map with it. A camera set beforehand is kept.
void PlayerMovement::start() {
  touches_.start();
  bow_.start();
  if (!mainCamera) mainCamera = scene().findObjectOfType<FollowCamera>();
  if (playerstate) staminaCost = playerstate->getStaminaCosts();
  if (isLocal() && mainCamera) mainCamera->setFollow(&transform());
  if (isLocal())
    if (auto* map = scene().findObjectOfType<PlayerMap>()) map->followPlayer(transform());
  bindShadow();
}

// The ground line exists only while a map is loaded: until then (and after) the shadow stays
// under the feet, and the binding is looked for again now and then.
void PlayerMovement::bindShadow() {
  if (!shadow) return;
  // A source whose transform is gone counts as unbound, so the shadow can be tied to the next map.
  for (const PositionConstraint::Source& s : shadow->sources())
    if (s.transform) return;
  auto* map = scene().findObjectOfType<PlayerMap>();
  if (Transform* ground = map ? map->groundLine() : nullptr) shadow->setSources({{ground, 1}});
}

void PlayerMovement::onDestroy() { bow_.onDestroy(); }

// The local hunter listens to touches only once the game has started; a copy needs a network
// identity before it replays anything.
void PlayerMovement::update() {
  if (isLocal()) {
    if (shared(engine()).gameStart) touches_.classify();
  } else if (remoteTouch && remoteTouch->identity()) {
    replayRemote();
  }
}

// Codes 1 and 2 roll right and left, 3 and 4 jump right and left. A published code lasts several
// frames, so these calls repeat while it is up. The walking code waits until the roll or jump is
// over, since it would overwrite the speed.
void PlayerMovement::replayRemote() {
  const int dbl = remoteTouch->synToubleTapMovement;
  if (dbl == 1 || dbl == 2) initiateRoll(dbl == 1);
  if (dbl == 3 || dbl == 4) initiateJump(dbl == 3);
  if (!roll && !jump) assignMovement(remoteTouch->synedMovement);
  if (remoteTouch->synAttackMovement > 0) bow_.replayRemoteShot();
}

void PlayerMovement::fixedUpdate() {
  if (!controller) return;
  const float dt = time().fixedDeltaTime();
  if (jump || roll) {
    if (damaged) return;
    // A roll or jump carries the hunter forward at a fixed 30 per second, which is 0.6 in a step
    // of 0.02 s, whatever horizontalMove holds.
    controller->Move((facingRight() ? 30.0f : -30.0f) * dt, false, false);
    return;
  }
  controller->Move(horizontalMove * dt, false, false);
  // Only a forward dash, at 35, is above 30 and costs stamina. A backward dash moves at 11 and so
  // counts as recovery.
  if (std::fabs(horizontalMove) > 30) {
    stamina -= staminaCost[0];  // no lower clamp: the next movement code reads it
  } else if (drawing()) {
    // drawing holds stamina where it is
  } else if (stamina < 1) {
    // Walking forward at 18 recovers by the second value, while backing away or standing recovers
    // by the third. One step may go slightly past 1; the next one sets it back to 1.
    stamina += std::fabs(horizontalMove) > 17 ? staminaCost[1] : staminaCost[2];
  } else {
    stamina = 1;
  }
}

// The arms are aimed before the skin is posed, so the pose is taken from this frame's rig. The
// shadow's binding is checked every 30th frame because it may search the scene.
void PlayerMovement::lateUpdate() {
  if (bow_.readyAttack) bow_.aim(touches_.attackOrigin);
  SkinPose::pose(gameObject());
  if (++shadowCheck_ % 30 == 0) bindShadow();
}

// When the touch gives no code, the hunter keeps the movement it already has.
void PlayerMovement::touchMovement(const Touch& t) {
  if (roll || jump) return;
  int code = 0;
  if (!touches_.moveCode(t, code)) return;
  if (remoteTouch) remoteTouch->synedMovement = code;
  assignMovement(code);
}

// The sign of the code is the direction and a size above 1 means a dash. Facing right, 1 gives 18,
// 2 gives 35 and -2 gives -11 with back set. Without stamina, or while tired or damaged, the
// hunter stands still.
void PlayerMovement::assignMovement(int value) {
  auto speeds = [this](bool dash) {
    speed = dash ? 35.0f : 18.0f;
    backSpeed = dash ? 11.0f : 10.0f;
  };
  const bool right = facingRight();
  if (stamina <= 0) {
    becomeTired();
    back = (value > 0 && !right) || (value < 0 && right);
    speeds(std::abs(value) > 1);
    horizontalMove = 0;
  } else if (tired || damaged) {
    back = false;
    speeds(false);
    horizontalMove = 0;
  } else {
    back = (value > 0 && !right) || (value < 0 && right);
    speeds(std::abs(value) > 1);
    horizontalMove = static_cast<float>(mathf::clamp(value, -1, 1)) * (back ? backSpeed : speed);
  }
  refreshMoveParameters();
}

// The animator gets the speed without its sign; Back tells it that the hunter moves against its
// facing.
void PlayerMovement::refreshMoveParameters() {
  if (!animator) return;
  animator->setBool("Back", back);
  animator->setFloat("RunningSpeed", std::fabs(horizontalMove));
}

void PlayerMovement::becomeTired() {
  tired = true;
  if (animator) animator->setBool("Tired", true);
  startRoutine(tiredRoutine());
}

// Only the flag is timed here; stamina itself comes back in fixedUpdate.
Routine PlayerMovement::tiredRoutine() {
  co_await seconds(tiredWait);
  tired = false;
  if (animator) animator->setBool("Tired", false);
}

// direction is true for right. The animator is given roll as it stands, so a refused call leaves a
// roll already under way alone.
void PlayerMovement::initiateRoll(bool direction) {
  if (stamina > 0 && !tired && !damaged && !jump) {
    roll = true;
    // A roll against the facing takes the backward dash code: facing right and rolling left sets
    // back and a speed of -11, which Roll() then uses.
    if (facingRight() != direction) assignMovement(facingRight() ? -2 : 2);
    if (isLocal()) publishDoubleTap(direction ? 1 : 2);
  }
  if (animator) animator->setBool("Roll", roll);
}

// The same steps as a roll, and each of the two refuses to start while the other is on.
void PlayerMovement::initiateJump(bool direction) {
  if (stamina > 0 && !tired && !damaged && !roll) {
    jump = true;
    if (facingRight() != direction) assignMovement(facingRight() ? -2 : 2);
    if (isLocal()) publishDoubleTap(direction ? 3 : 4);
  }
  if (animator) animator->setBool("Jump", jump);
}

void PlayerMovement::publishDoubleTap(int code) {
  if (!remoteTouch) return;
  remoteTouch->synToubleTapMovement = code;
  startRoutine(clearDoubleTap());
}

Routine PlayerMovement::clearDoubleTap() {
  const int published = remoteTouch->synToubleTapMovement;
  co_await seconds(0.12);
  // A newer pulse keeps its own 0.12 s.
  if (remoteTouch && remoteTouch->synToubleTapMovement == published) remoteTouch->synToubleTapMovement = 0;
}

// Only the release code 2 clears itself. The draw code 1 stays up until the release or
// finishAttack replaces it.
void PlayerMovement::publishAttack(int code) {
  if (!remoteTouch) return;
  remoteTouch->synAttackMovement = code;
  if (code == 2) startRoutine(clearAttack());
}

Routine PlayerMovement::clearAttack() {
  co_await seconds(0.12);
  // A new draw may have published 1 in the meantime, and that must not be wiped.
  if (remoteTouch && remoteTouch->synAttackMovement == 2) remoteTouch->synAttackMovement = 0;
}

void PlayerMovement::noStaminCost(float duration) {
  // The earlier holiday is stopped, or its end would bring the costs back in the middle of this
  // one.
  if (staminaNoCost.valid()) stopRoutine(staminaNoCost);
  staminaNoCost = startRoutine(holiday(duration));
}

Routine PlayerMovement::holiday(float duration) {
  // The costs are taken afresh from the player state, because a holiday that follows a stopped one
  // would find only zeros in staminaCost.
  const std::array<float, 6> saved = playerstate ? playerstate->getStaminaCosts() : staminaCost;
  staminaCost = {};
  co_await seconds(duration);
  staminaCost = saved;
  staminaNoCost = {};
}

// initiateJump only raises the state; the leap and its cost come with this cue. The cost may take
// stamina below zero, and the next assignMovement then tires the hunter.
void PlayerMovement::Jump() {
  if (controller) controller->Move(horizontalMove * time().fixedDeltaTime(), false, true);
  stamina -= staminaCost[4];
  play(2);
}

void PlayerMovement::finishJump() {
  horizontalMove = 0;
  jump = false;
  back = false;
  refreshMoveParameters();
  if (animator) animator->setBool("Jump", false);
}

// The hunter cannot be hit from this cue until RollFinish.
void PlayerMovement::Roll() {
  if (controller) controller->Move(horizontalMove * time().fixedDeltaTime(), true, false);
  stamina -= staminaCost[3];
  if (playerstate) playerstate->vitals().hitable = false;
  play(3);
}

// Also called by stopMovement, so a roll that is broken off makes the hunter hitable again too.
void PlayerMovement::RollFinish() {
  back = false;
  horizontalMove = 0;
  roll = false;
  if (animator) animator->setBool("Roll", false);
  refreshMoveParameters();
  if (playerstate) playerstate->vitals().hitable = true;
}

// Body and arms are mirrored together, or the elbows would bend to the wrong side. Lowering
// FastTurn ends the turn that aim asked for.
void PlayerMovement::turn() {
  if (controller) controller->Flip();
  bow_.flipArms();
  if (animator) animator->setBool("FastTurn", false);
}

void PlayerMovement::fastTurnEnd() {
  if (animator) animator->setBool("FastTurn", false);
}

// Mode 0 is the front leg, any other the back one, and each leg has its own audio source.
void PlayerMovement::playLegParticle(int mode) {
  ParticleSystem* dust = mode != 0 ? backleg.get() : frontleg.get();
  if (dust) dust->play();
  playStep(mode != 0 ? 1 : 0);
}

void PlayerMovement::playStep(int channel) {
  if (static_cast<std::size_t>(channel) >= audioSource.size() || !audioSource[channel] || stepSounds.empty()) return;
  AudioSource& s = *audioSource[channel];
  // A step still sounding is left to finish, so quick steps do not cut each other off.
  if (s.isPlaying()) return;
  s.setClip(stepSounds[static_cast<std::size_t>(random().range(0, static_cast<int>(stepSounds.size())))]);
  s.play();
}

void PlayerMovement::play(int channel) {
  if (static_cast<std::size_t>(channel) < audioSource.size() && audioSource[channel]) audioSource[channel]->play();
}

// Breaks off whatever the hunter is doing. RollFinish also makes it hitable again, and
// finishAttack publishes the end of a local draw.
void PlayerMovement::stopMovement() {
  horizontalMove = 0;
  jump = false;
  back = false;
  refreshMoveParameters();
  if (animator) animator->setBool("Jump", false);
  RollFinish();
  finishAttack();
}

void PlayerMovement::changeCameraBias() {
  if (!isLocal() || !mainCamera) return;
  // One camera move at a time, since two could pull the view to opposite sides.
  if (turnCamera.valid()) stopRoutine(turnCamera);
  cameraVelocity_ = 0;
  turnCamera = startRoutine(reframe(facingRight()));
}

// Facing right now means the turn ends facing left: frame more of the left side.
Routine PlayerMovement::reframe(bool towardLeft) {
  const float goal = towardLeft ? 0.8f : 0.2f;
  for (;;) {
    if (!mainCamera) co_return;
    const float x = mainCamera->screenX();
    // The smoothing only creeps up to its goal, so the loop ends within 0.005 of it and the exact
    // value is set afterwards: a move from 0.2 to 0.8 stops at 0.795.
    if (towardLeft ? x >= 0.795f : x <= 0.205f) break;
    mainCamera->setScreenX(
        mathf::smoothDamp(x, goal, cameraVelocity_, 0.5f, std::numeric_limits<float>::infinity(), time().deltaTime()));
    co_await nextFrame();
  }
  if (mainCamera) mainCamera->setScreenX(goal);
  turnCamera = {};
}

// mode marks a heavy hit. Death reaches the animator even without a reaction, while a draw, roll
// or jump under way is not interrupted by a flinch.
void PlayerMovement::Damaged(bool mode, bool reaction) {
  if (die && animator) animator->setBool("Die", true);
  if (!reaction) return;
  if (drawing() || bow_.readyAttack || roll || jump) return;
  // A hit before the reaction to the last one ends: a heavy one knocks a flinching hunter down,
  // a light one leaves a knock-down as it is. One reaction plays at a time, or the two would
  // take turns from frame to frame and neither would ever end.
  heavyHit_ = (damaged && heavyHit_) || mode;
  damaged = true;
  if (animator) {
    animator->setBool("Down", heavyHit_);
    animator->setBool("Flinch", !heavyHit_);
  }
}

// The hunter can move again at once but stays unhittable for a time that depends on whether the
// hit was heavy or light.
void PlayerMovement::flinchFinish() {
  damaged = false;
  if (animator) {
    animator->setBool("Flinch", false);
    animator->setBool("Down", false);
  }
  if (!playerstate) return;
  playerstate->vitals().hitable = false;
  startRoutine(invulnerable(heavyHit_ ? playerstate->vitals().invulnerableTimeHeavy
                                      : playerstate->vitals().invulnerableTimeLight));
}

Routine PlayerMovement::invulnerable(float secs) {
  co_await seconds(secs);
  // A roll under way keeps its own protection, which RollFinish ends.
  if (playerstate && !roll) playerstate->vitals().hitable = true;
}

void PlayerMovement::Die() {
  die = true;
  if (remoteTouch) remoteTouch->synedDie = true;
  if (animator) animator->setBool("Die", true);
}

// Brings the hunter back for a fresh start: facing right, standing, alive and with full stamina.
void PlayerMovement::reset() {
  if (!facingRight()) {
    // 0.2 is where reframe leaves the view for a hunter facing right.
    if (mainCamera) mainCamera->setScreenX(0.2f);
    turn();
  }
  bow_.attack = false;
  stopMovement();
  touches_.forgetPending();
  if (mainCamera) mainCamera->setOrthographicSize(6);
  horizontalMove = 0;
  stamina = 1;
  damaged = false;
  die = false;
  if (remoteTouch) remoteTouch->synedDie = false;
  // Done last, so that the flags set above do not survive in the animator.
  if (animator) animator->rebind();
}

// Sets the layer on the shadow, leg dust and trail, then lets the bow do the same for its own
// objects.
void PlayerMovement::uiToggle(const std::string& layer) {
  auto put = [&layer](GameObject* go) {
    if (go) go->setSortingLayer(layer);
  };
  if (shadow) put(&shadow->gameObject());
  if (frontleg) put(&frontleg->gameObject());
  if (backleg) put(&backleg->gameObject());
  if (trail) put(&trail->gameObject());
  bow_.uiToggle(layer);
}

}  // namespace tf

namespace tf {

// The bow's methods are repeated here because the cues in reflect are bound to members of this
// class.
void PlayerMovement::initiateAttack() { bow_.initiateAttack(); }
bool PlayerMovement::touchAttack(const Touch& t) { return bow_.touchAttack(t); }
void PlayerMovement::prepareArrows(int mode) { bow_.prepareArrows(mode); }
void PlayerMovement::pullWeapon() { bow_.pullWeapon(); }
void PlayerMovement::readyArrowAttack() { bow_.readyArrowAttack(); }
void PlayerMovement::releaseArrow() { bow_.releaseArrow(); }
void PlayerMovement::finishAttack() { bow_.finishAttack(); }
void PlayerMovement::upArrowEffect(int mode) { bow_.upArrowEffect(mode); }
void PlayerMovement::DownArrowEffect() { bow_.DownArrowEffect(); }
void PlayerMovement::removeAllArrow() { bow_.removeAllArrow(); }
void PlayerMovement::makeArrows() { bow_.makeArrows(); }
void PlayerMovement::refreshBowParameters() { bow_.refreshParameters(); }

void PlayerMovement::changeArrowType(std::shared_ptr<const Prefab> newArrow, const Color& trajectory,
                                     std::shared_ptr<const Prefab> newCharge, const Color& chargeColor1,
                                     const Color& chargeColor2) {
  bow_.changeArrowType(std::move(newArrow), trajectory, std::move(newCharge), chargeColor1, chargeColor2);
}

void PlayerMovement::changeTrail(const Color& colorS, const Color& colorE) {
  if (trail) trail->setColors(colorS, colorE);
}

}  // namespace tf
