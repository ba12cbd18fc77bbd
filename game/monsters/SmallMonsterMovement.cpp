/*
 * Drives a small monster through a loop between decisions and animations. On the host, fixedUpdate
 * runs the clocks and assignAttack raises the Turn or Attack boolean; on a client, update raises
 * the same boolean when a counter differs from its local copy. The animation that follows calls
 * the cues, which do the actual moving, shooting and turning, and finishMovement lowers the
 * boolean. Walks and flights share the one handle movementRoutine, so only one runs at a time,
 * until Stop or death ends it.
 */
#include "game/monsters/SmallMonsterMovement.h"

#include "engine/animation/Animator.h"
#include "engine/animation/CueDispatcher.h"
#include "engine/assets/Prefab.h"
#include "engine/character/CharacterController2D.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/monsters/EnemyState.h"
#include "game/player/PlayerRoster.h"
#include "game/player/PlayerState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tf {

SmallMonsterMovement::SmallMonsterMovement() = default;
SmallMonsterMovement::~SmallMonsterMovement() = default;

void SmallMonsterMovement::reflect(Reflector& r) {
  r.field("MonsterMainState", MonsterMainState);
  r.field("controller", controller);
  r.field("jumpRate", jumpRate);
  r.field("attackRange", attackRange);
  r.field("attackRate", attackRate);
  r.field("flip", flip);
  r.field("doesAttack", doesAttack);
  r.field("DamagespawnPoint", DamagespawnPoint);
  r.field("bullet", bullet);
  r.field("movementwords", movementwords);
  r.field("slotDown", slotDown);
  r.cue("moveRoutine", &SmallMonsterMovement::moveRoutine);
  r.cue("flyRoutine", &SmallMonsterMovement::flyRoutine);
  r.cue("jump", &SmallMonsterMovement::jump);
  r.cue("Stop", &SmallMonsterMovement::Stop);
  r.cue("initiateBullet", &SmallMonsterMovement::initiateBullet);
  r.cue("finishMovement", &SmallMonsterMovement::finishMovement);
  r.cue("Flip", &SmallMonsterMovement::Flip);
}

// Each peer sizes playerPos to the roster, but only the host fills it. A target that is already
// set is kept; otherwise one slot is drawn at random, and this class doesn't draw again later.
void SmallMonsterMovement::start() {
  const auto* roster = scene().findObjectOfType<PlayerRoster>();
  const std::size_t players = roster ? roster->players().size() : 0;
  playerPos.assign(players, Ref<Transform>{});
  if (!isServer()) return;  // clients never hold a target
  for (std::size_t i = 0; i < players; ++i)
    if (PlayerState* p = roster->players()[i].get()) playerPos[i] = &p->transform();
  if (!targetedPlayer && !playerPos.empty())
    targetedPlayer = playerPos[static_cast<std::size_t>(random().range(0, static_cast<int>(playerPos.size())))];
}

bool SmallMonsterMovement::alive() const { return MonsterMainState && MonsterMainState->remainHp.get() > 0; }

bool SmallMonsterMovement::facingRight() const { return !controller || controller->m_FacingRight; }
float SmallMonsterMovement::facingSign() const { return facingRight() ? 1.0f : -1.0f; }

Animator* SmallMonsterMovement::animator() const { return getComponent<Animator>(); }

// Index 0 is the attack word and 1 the turn word. The index can come straight from an animation
// cue through finishMovement, so a bad one is logged and ignored.
void SmallMonsterMovement::setWord(int i, bool on) {
  if (i < 0 || static_cast<std::size_t>(i) >= movementwords.size()) {
    log::error("SmallMonsterMovement: no movement word {} on \"{}\"", i, gameObject().name());
    return;
  }
  if (Animator* a = animator()) a->setBool(movementwords[static_cast<std::size_t>(i)], on);
}

void SmallMonsterMovement::fixedUpdate() {
  if (!alive()) return;
  const float step = time().fixedDeltaTime();
  movementTime += step;
  attackTime += step;
  assignAttack();
}

void SmallMonsterMovement::update() {
  // The host has already raised its booleans in checkFlip and attack, so only pure clients go on.
  if (isServer() || !isClient()) return;
  // The test is for a difference, not a count: several decisions arriving between two updates
  // raise the boolean once.
  if (remoteStateTurn.get() != localRemoteStateTurn) {
    localRemoteStateTurn = remoteStateTurn.get();
    setWord(1, true);
  }
  if (remoteStateAttack.get() != localRemoteStateAttack) {
    localRemoteStateAttack = remoteStateAttack.get();
    setWord(0, true);
  }
}

// ---- decisions (host) ----

void SmallMonsterMovement::assignAttack() {
  // Without a target the clock keeps growing, so the first decision comes as soon as there is one.
  if (!isServer() || attackTime <= attackRate || !targetedPlayer) return;
  const Vec3 target = targetedPlayer->position(), self = transform().position();
  const float dx = target.x - self.x, dy = target.y - self.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  checkFlip(target);
  // The distance ignores facing, so a monster can be told to turn and to attack in the same
  // decision.
  attack(determineIfAttack(d));
  // Reset even when nothing was raised, so the next try is a full attackRate away.
  attackTime = 0;
}

void SmallMonsterMovement::checkFlip(Vec3 pos2) {
  if (!flip) return;
  const float x = transform().position().x;
  // A target level with the monster counts as lying to its left.
  const bool facingAway = facingRight() ? pos2.x <= x : pos2.x > x;
  if (!facingAway) return;
  // This only asks for the turn. The facing changes when the animation calls Flip.
  setWord(1, true);
  remoteStateTurn.set(remoteStateTurn.get() + 1);
}

void SmallMonsterMovement::attack(bool isAttack) {
  if (!isAttack) return;
  setWord(0, true);
  remoteStateAttack.set(remoteStateAttack.get() + 1);
}

bool SmallMonsterMovement::determineIfAttack(float difference) const { return doesAttack && difference < attackRange; }

// ---- movement (every peer, from the animations) ----

bool SmallMonsterMovement::moving() const {
  return movementRoutine.valid() && engine().routines().isRunning(movementRoutine);
}

// A cue repeated by a looping animation is ignored while a walk or flight runs, so a new speed
// takes effect only after Stop.
void SmallMonsterMovement::moveRoutine(float speed) {
  if (moving()) return;
  movementRoutine = startRoutine(walking(speed));
}

void SmallMonsterMovement::flyRoutine(const std::string& speedAndLimit) {
  if (moving()) return;
  std::vector<float> values;
  std::size_t from = 0;
  // Splits at the bars: "3|5" gives 3 and 5. Empty parts are dropped, so "|5" yields one value and
  // is refused below.
  while (from <= speedAndLimit.size()) {
    const std::size_t bar = std::min(speedAndLimit.find('|', from), speedAndLimit.size());
    const std::string part = speedAndLimit.substr(from, bar - from);
    if (!part.empty()) values.push_back(std::strtof(part.c_str(), nullptr));
    from = bar + 1;
  }
  if (values.size() < 2) {
    log::error("SmallMonsterMovement: flyRoutine wants \"speed|limit\", got \"{}\"", speedAndLimit);
    return;
  }
  // A speed of 0 or less selects random flight, which uses only the limit: "0|5" wanders below
  // height 5.
  movementRoutine = startRoutine(values[0] > 0 ? forwardFlight(values[0], values[1]) : randomFlight(values[1]));
}

// One physics step, or jumpRate seconds when that is longer.
Routine SmallMonsterMovement::stepWait() {
  if (jumpRate > time().fixedDeltaTime())
    co_await seconds(jumpRate);
  else
    co_await nextFixedStep();
}

Routine SmallMonsterMovement::walking(float speed) {
  while (alive()) {
    // The walk's speed is scaled by the physics step, while the flights pass theirs unscaled, so
    // the two cues take speeds on different scales.
    if (controller) controller->Move(speed * time().fixedDeltaTime() * facingSign(), false, true);
    // Only hopping monsters, those with a jumpRate, make a sound with each move.
    if (jumpRate > 0 && MonsterMainState)
      CueDispatcher::send(MonsterMainState->gameObject(), "playSound", {0, 0, "0|0|4"});
    co_await stepWait();
  }
  // Reached when the monster dies; clearing the handle leaves no stale routine behind.
  movementRoutine = {};
}

Routine SmallMonsterMovement::forwardFlight(float speed, float limit) {
  while (alive()) {
    // At or above the limit the pushes pause until the monster is below it again. Below it they
    // swell and fade between 0 and speed, once every pi seconds.
    if (controller && transform().position().y < limit) {
      const float t = static_cast<float>(time().time());
      controller->Move(std::abs(std::sin(t)) * speed * facingSign(), false, true);
    }
    co_await stepWait();
  }
  movementRoutine = {};
}

Routine SmallMonsterMovement::randomFlight(float limit) {
  while (alive()) {
    // movementTime has been running since the monster started, so a flight that begins later than
    // 5 seconds in draws at once.
    if (isServer() && movementTime > 5) {
      const float r = random().value();
      // A draw of 0.8 heads right, 0.45 heads left, and 0.1 keeps the heading at half strength.
      if (r > 0.6f) {
        if (!facingRight()) setWord(1, true);
        slotDown = 1;
      } else if (r > 0.3f) {
        if (facingRight()) setWord(1, true);
        slotDown = 1;
      } else {
        slotDown = 0.5f;
      }
      movementTime = 0;
    }
    if (controller && transform().position().y < limit) {
      const float t = static_cast<float>(time().time());
      // The push peaks at 0.1, or 0.05 when slotDown is 0.5.
      controller->Move(0.1f * std::abs(std::sin(t)) * slotDown * facingSign(), false, true);
    }
    co_await nextFixedStep();
  }
  movementRoutine = {};
}

void SmallMonsterMovement::jump(float speed) {
  if (controller) controller->Move(speed * facingSign(), false, true);
}

// Stopping the routine doesn't undo its last push, so a zero move follows.
void SmallMonsterMovement::Stop() {
  if (movementRoutine.valid()) stopRoutine(movementRoutine);
  movementRoutine = {};
  if (controller) controller->Move(0, false, false);
}

void SmallMonsterMovement::initiateBullet() {
  if (!bullet) return;
  GameObject& b = bullet->instantiate(scene(), &gameObject());
  // The point is local to the monster, because the projectile is made as its child.
  b.transform().setLocalPosition(DamagespawnPoint);
}

void SmallMonsterMovement::finishMovement(int i) { setWord(i, false); }

void SmallMonsterMovement::Flip() {
  if (controller) controller->Flip();
}

}  // namespace tf
