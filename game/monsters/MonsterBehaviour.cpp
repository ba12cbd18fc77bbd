/*
 * Runs a monster's decisions on the server and replays them on clients. Each physics step the
 * server updates fatigue, arrows, damage and target, then may choose an attack, a walk or a run. A
 * choice raises an animator word and increments a replicated counter; clients notice the changed
 * counter in update and raise the same word. Animation cues then do the moving, stopping and
 * turning on each peer and reopen some of the flags that hold actions back. Derived classes supply
 * the word indices, their extra counters and the way arrows are shaken off.
 */
#include "game/monsters/MonsterBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/character/CharacterController2D.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/monsters/CueText.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/MonsterPoison.h"
#include "game/monsters/targetHitZone.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/PlayerRoster.h"
#include "game/player/PlayerState.h"

#include <algorithm>
#include <cmath>

namespace tf {

MonsterBehaviour::MonsterBehaviour(Words words, bool largeMonster) : words_(words), large_(largeMonster) {}
MonsterBehaviour::~MonsterBehaviour() = default;

// Replaces the whole table: the five counters shared by all monsters come first, then the
// caller's. The entries point at members of this object.
void MonsterBehaviour::setCounters(std::vector<Counter> counters) {
  counters_ = {{Act::Move, -1, &RemoteMove, &localRemoteMove},
               {Act::Tired, -1, &RemoteTired, &localRemoteTired},
               {Act::Stun, -1, &RemoteStun, &localRemoteStun},
               {Act::Flinch, -1, &RemoteFlinch, &localRemoteFlinch},
               {Act::Shake, -1, &RemoteShake, &localRemoteShake}};
  counters_.insert(counters_.end(), counters.begin(), counters.end());
}

void MonsterBehaviour::reflectShared(Reflector& r) {
  r.field("state", state);
  r.field("autoStub", autoStub);
  r.field("reference", reference);
  r.field("fixPlayerDuration", fixPlayerDuration);
  r.field("controller", controller);
  r.field("runIncrease", runIncrease);
  r.field("bufferDurations", bufferDurations);
  r.field("fatiqueTiredDuration", fatiqueTiredDuration);
  r.field("shakeDuration", shakeDuration);
  r.field("flinchChance", flinchChance);
  r.field("attackChances", attackChances);
  r.field("statecheckRate", statecheckRate);
  r.field("maxArrowOnBody", maxArrowOnBody);
  r.field("attackDistances", attackDistances);
  r.field("fatiqueLimit", fatiqueLimit);
  r.field("stunEffect", stunEffect);
  r.field("posionEffect", posionEffect);
}

void MonsterBehaviour::reflectCues(Reflector& r) {
  r.cue("startMovement", &MonsterBehaviour::startMovement);
  r.cue("finishMovement", &MonsterBehaviour::finishMovement);
  r.cue("moveRoutine", &MonsterBehaviour::moveRoutine);
  r.cue("Stop", &MonsterBehaviour::Stop);
  r.cue("addFatique", &MonsterBehaviour::addFatique);
  r.cue("startTired", &MonsterBehaviour::startTiredCue);
  r.cue("shake", &MonsterBehaviour::shake);
  r.cue("Flip", &MonsterBehaviour::Flip);
  // The cues below are registered for large monsters only.
  if (!large_) return;
  r.cue("restartAttackFlag", &MonsterBehaviour::restartAttackFlag);
  r.cue("startFlying", &MonsterBehaviour::startFlying);
  r.cue("setFlyingSpeed", &MonsterBehaviour::setFlyingSpeed);
  r.cue("stopFlyingRUn", &MonsterBehaviour::stopFlyingRUn);
  r.cue("teleportToX", &MonsterBehaviour::teleportToX);
}

// ---- start-up, on every peer ----

void MonsterBehaviour::start() {
  if (large_) {
    // The state check indexes canAttack by the size of attackChances, so the list must be at least
    // that long. It only grows, and new entries start as usable.
    if (canAttack.size() < attackChances.size()) canAttack.resize(attackChances.size(), true);
    // Replacing the word itself lets the rest of the code raise words_.move without asking whether
    // the monster flies.
    if (flyingMonster && !actionWords.empty()) actionWords[static_cast<std::size_t>(words_.move)] = "Fly";
  }
  playerPos.clear();
  if (const auto* roster = scene().findObjectOfType<PlayerRoster>())
    for (const Ref<PlayerState>& p : roster->players())
      if (p) playerPos.push_back(&p->transform());
  determineTargetPlayer();
}

// A monster without vitals counts as dead, which also ends its movement loops.
bool MonsterBehaviour::alive() const { return state && state->remainHp.get() > 0; }
// Without a controller the monster counts as facing right.
bool MonsterBehaviour::facingRight() const { return !controller || controller->m_FacingRight; }
float MonsterBehaviour::facingSign() const { return facingRight() ? 1.0f : -1.0f; }
Animator* MonsterBehaviour::animator() const { return getComponent<Animator>(); }

bool MonsterBehaviour::moving() const {
  return movementRoutine.valid() && engine().routines().isRunning(movementRoutine);
}

void MonsterBehaviour::setWord(int i, bool on) {
  // Cues pass indices from animation data, so a bad one is logged and ignored.
  if (i < 0 || static_cast<std::size_t>(i) >= actionWords.size()) {
    log::error("{}: no action word {} on \"{}\"", typeName(), i, gameObject().name());
    return;
  }
  setWord(actionWords[static_cast<std::size_t>(i)], on);
}

void MonsterBehaviour::setWord(const std::string& name, bool on) {
  if (Animator* a = animator()) a->setBool(name, on);
}

void MonsterBehaviour::startMovement(int i) { setWord(i, true); }
void MonsterBehaviour::finishMovement(int i) { setWord(i, false); }

// A count, unlike a flag, still changes when the same action happens twice in a row. A client that
// sees a jump from 3 to 5 plays the action once.
void MonsterBehaviour::count(Act act, int attack) {
  for (Counter& c : counters_)
    if (c.act == act && c.attack == attack) {
      c.remote->set(c.remote->get() + 1);
      return;
    }
  log::error("{}: no counter for that action on \"{}\"", typeName(), gameObject().name());
}

// ---- each physics step ----

void MonsterBehaviour::fixedUpdate() {
  const float step = Component::time().fixedDeltaTime();
  // Both clocks run even while the monster is dead or stubbed: time paces the choice of target,
  // time2 the state check.
  time += step;
  time2 += step;
  if (!state || state->remainHp.get() <= 0 || autoStub) return;
  // The order matters: checkFlinch feeds the run and rage gauges, and checkPlayerPosition
  // refreshes distance and facing, before enemyStateDetermine and checkRage read them.
  if (isServer()) {
    checkFatiqueLevel();
    checkNeedToShake();
    checkFlinch();
    checkPlayerPosition();
    enemyStateDetermine();
    if (large_) checkRage();
  }
  MonsterPoison::checkPostionLevel(*this, *state, posionEffect);
}

void MonsterBehaviour::checkFatiqueLevel() {
  // Tiredness goes first; a stun due in the same step waits for a later one. A stunTriggerLimit of
  // 0 turns stuns off.
  if (fatigue > fatiqueLimit) {
    count(Act::Tired);
    startRoutine(Tired(fatiqueTiredDuration, false));
  } else if (state->stunTriggerLimit > 0 && state->stunLmit >= state->stunTriggerLimit) {
    count(Act::Stun);
    state->stunLmit = 0;
    // The 5 seconds must match the stun in copyHost, or clients would recover at another time than
    // the server.
    startRoutine(Tired(5, true));
  }
}

Routine MonsterBehaviour::Tired(float duration, bool isStun) {
  if (isStun && stunEffect) stunEffect->setActive(true);
  setWord(words_.tired, true);
  // Cleared at the start of the rest, not the end; otherwise the following physics steps would
  // find fatigue still above the limit and start more rests.
  fatigue = 0;
  co_await seconds(duration);
  setWord(words_.tired, false);
  if (isStun && stunEffect) stunEffect->setActive(false);
}

void MonsterBehaviour::addFatique(float fatiqueAmount) {
  // Only the server tests fatigue, so only it adds it up.
  if (isServer()) fatigue += fatiqueAmount;
}

void MonsterBehaviour::startTired(float duration, bool isStun) { startRoutine(Tired(duration, isStun)); }

void MonsterBehaviour::startTiredCue(const std::string& durationAndStun) {
  const auto v = CueText::numbers(durationAndStun, 2);
  if (!v) {
    log::error("{}: startTired wants \"seconds|stun\", got \"{}\"", typeName(), durationAndStun);
    return;
  }
  // "3|1" means three seconds as a stun. No counter is raised on this path.
  startTired((*v)[0], (*v)[1] != 0);
}

int MonsterBehaviour::arrowsOnBody() const {
  int n = 0;
  for (const Ref<targetHitZone>& z : state->hitZones)
    if (z) n += static_cast<int>(std::count_if(z->arrows.begin(), z->arrows.end(), [](const auto& a) { return a; }));
  return n;
}

void MonsterBehaviour::checkNeedToShake() {
  // Exactly maxArrowOnBody arrows are tolerated; with a limit of 10 the eleventh causes a shake.
  if (arrowsOnBody() <= maxArrowOnBody) return;
  count(Act::Shake);
  shake(shakeDuration);
}

void MonsterBehaviour::shake(float duration) {
  // While a shake is playing the arrows are still on the body, so the server asks again each step;
  // this guard absorbs the repeats.
  if (inshake) return;
  inshake = true;
  startRoutine(ShakeArrowOff(duration));
}

void MonsterBehaviour::dropArrows() {
  for (const Ref<targetHitZone>& z : state->hitZones)
    if (z) z->arrowsShakeOff();
}

// Plays the shake if its buffer has run out, otherwise drops the arrows at once without animation.
// Both paths must clear inshake, or no later shake could begin.
Routine MonsterBehaviour::bufferedShake(float duration) {
  if (ableTonaimateShake) {
    // A flying monster is kept from landing until the shake is over.
    if (flyingMonster && words_.ableToLand >= 0) setWord(words_.ableToLand, false);
    setWord(words_.shake, true);
    co_await seconds(duration);
    dropArrows();
    setWord(words_.shake, false);
    if (flyingMonster && words_.ableToLand >= 0) setWord(words_.ableToLand, true);
    ableTonaimateShake = false;
    // The buffer starts when the animation ends: with a shake of 2 seconds and a buffer of 15, the
    // next animated one can start 17 seconds after this one began.
    startRoutine(restForshakeBuffer());
  } else {
    dropArrows();
  }
  inshake = false;
}

Routine MonsterBehaviour::restForshakeBuffer() {
  co_await seconds(shakeBuffer);
  ableTonaimateShake = true;
}

void MonsterBehaviour::checkFlinch() {
  const float hp = state->remainHp.get();
  // Several hits between two physics steps count as one drop. Healing only moves previousHp up.
  if (hp < previousHp) {
    if (large_) rageGaudge += rageIncrease;
    runGudge += runIncrease[2];
    if (random().value() < flinchChance) {
      count(Act::Flinch);
      // Nothing in this method lowers the word again; the finishMovement cue can.
      setWord(words_.flinch, true);
    }
  }
  previousHp = hp;
}

void MonsterBehaviour::checkRage() {
  // The gauge must pass 1: with rageIncrease 0.3, three drops give 0.9 and the fourth, at 1.2,
  // sets off the rage.
  if (rageGaudge <= 1) return;
  count(Act::Rage);
  rageGaudge = 0;
  startRoutine(startRage(rageDuration));
}

Routine MonsterBehaviour::startRage(float duration) {
  setWord(words_.rage, true);
  // While this is set, the state check takes its chances from RageattackChances.
  inRage = true;
  co_await seconds(duration);
  inRage = false;
  setWord(words_.rage, false);
}

// ---- target and facing ----

void MonsterBehaviour::determineTargetPlayer() {
  std::vector<Transform*> up, all;
  for (const Ref<Transform>& t : playerPos) {
    if (!t) continue;
    all.push_back(t.get());
    // A player without the touch component counts as standing.
    const auto* syn = t->gameObject().getComponent<CorvaneTouchSyn>();
    if (!syn || !syn->synedDie) up.push_back(t.get());
  }
  // Downed players are chosen only when nobody stands, so the target is null only if no player is
  // left.
  const std::vector<Transform*>& from = up.empty() ? all : up;
  targetedPlayer =
      from.empty() ? nullptr : from[static_cast<std::size_t>(random().range(0, static_cast<int>(from.size())))];
}

void MonsterBehaviour::checkPlayerPosition() {
  if (!targetedPlayer) {
    // A player left: the list closes up over the gap.
    std::erase_if(playerPos, [](const Ref<Transform>& t) { return !t; });
    determineTargetPlayer();
  }
  // The target is drawn again at this interval, so the monster may switch hunters or pick the same
  // one.
  if (time > fixPlayerDuration) {
    determineTargetPlayer();
    time = 0;
  }
  if (!targetedPlayer) return;
  // Distance is measured from the reference point if one is set, so attack ranges are relative to
  // it.
  const Vec3 from = reference ? reference->position() : transform().position();
  const Vec3 to = targetedPlayer->position();
  differenceInDistance = std::hypot(to.x - from.x, to.y - from.y);
  // A target at exactly the same x counts as being on the left. A monster at 5 facing right with
  // its target at 3 is not facing it and goes on to turn.
  facingPlayer = (to.x <= from.x && !facingRight()) || (to.x > from.x && facingRight());
  if (facingPlayer || !canPerformMovment[kTurn]) return;
  // Closing the flag keeps the turn from being ordered again every step before the animation has
  // flipped the monster; restForBuffer reopens it.
  canPerformMovment[kTurn] = false;
  startRoutine(restForBuffer(kTurn));
  count(Act::Turn);
  setWord(words_.turn, true);
}

// ---- the state check ----

void MonsterBehaviour::enemyStateDetermine() {
  if (time2 <= statecheckRate) return;
  // The target is tested too, because facingPlayer keeps its old value when no target is left.
  const bool facing = facingPlayer && targetedPlayer;
  // runIncrease holds three values: the distance below which a hunter builds up the urge to run,
  // the gain per check, and the gain per loss of hit points.
  if (facing && canPerformMovment[kRun] && differenceInDistance < runIncrease[0]) runGudge += runIncrease[1];
  if (facing && canPerformMovment[kAttack]) {
    // Later attacks are tried first, so list order weighs on the odds: with two usable attacks at
    // 0.5 each, the second is chosen half the time and the first a quarter.
    for (int k = static_cast<int>(attackChances.size()) - 1; k >= 0; --k) {
      const auto i = static_cast<std::size_t>(k);
      if (large_ && !canAttack[i]) continue;
      // x and y are the nearest and farthest distance for the attack. An attack without an entry
      // is never chosen.
      if (i >= attackDistances.size() || differenceInDistance < attackDistances[i].x ||
          differenceInDistance > attackDistances[i].y)
        continue;
      // Attacks beyond the end of the rage table keep their normal chance.
      const float chance = large_ && inRage && i < RageattackChances.size() ? RageattackChances[i] : attackChances[i];
      if (random().value() < chance) {
        performAttack(k);
        time2 = 0;
        // An attack uses up this check, so no walk or run is started with it.
        return;
      }
    }
  }
  // Walking comes first; a run can start only while the walk flag is closed, and Stop reopens
  // both.
  if (canPerformMovment[kMove]) {
    startMove = true;
    canPerformMovment[kMove] = false;
    count(Act::Move);
    setWord(words_.move, true);
  } else if (canPerformMovment[kRun] && runGudge > 1) {
    count(Act::Run);
    setWord(words_.run, true);
    canPerformMovment[kRun] = false;
  }
  time2 = 0;
}

void MonsterBehaviour::performAttack(int k) {
  setWord(words_.firstAttack + k, true);
  count(Act::Attack, k);
  // Two locks apply: this one pauses all attacks for a shared time, while canAttack below holds
  // back this one attack until restartAttackFlag is called.
  canPerformMovment[kAttack] = false;
  startRoutine(restForBuffer(kAttack));
  if (large_) canAttack[static_cast<std::size_t>(k)] = false;
}

// ---- cool-downs ----

Routine MonsterBehaviour::restForBuffer(int action) {
  const auto i = static_cast<std::size_t>(action);
  // A missing duration means no cool-down.
  co_await seconds(i < bufferDurations.size() ? bufferDurations[i] : 0.0f);
  canPerformMovment[i] = true;
}

void MonsterBehaviour::restartAttackFlag(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= canAttack.size()) {
    log::error("{}: restartAttackFlag({}) names no attack on \"{}\"", typeName(), i, gameObject().name());
    return;
  }
  startRoutine(restartAttack(i));
}

Routine MonsterBehaviour::restartAttack(int i) {
  // The first three slots belong to the shared actions, so attack 0 reads slot 3.
  const auto at = static_cast<std::size_t>(i + 3);
  co_await seconds(at < bufferDurations.size() ? bufferDurations[at] : 0.0f);
  canAttack[static_cast<std::size_t>(i)] = true;
}

// ---- walking and stopping (every peer, from the animations) ----

void MonsterBehaviour::moveRoutine(float speed) {
  // The ordered walk has now begun, so Stop may act again.
  startMove = false;
  tempSpeed = speed * speedFactor();
  // A walk already under way picks up the new tempSpeed at its next step; starting a second
  // routine would move the monster twice per step.
  if (!moving()) movementRoutine = startRoutine(moveForwardRoutine(tempSpeed));
}

Routine MonsterBehaviour::moveForwardRoutine(float speed) {
  tempSpeed = speed;
  while (alive()) {
    // Facing is read every step, so a flip in mid-walk reverses the direction. At speed 4 and a
    // step of 0.02, the move is 0.08.
    if (controller) controller->Move(tempSpeed * Component::time().fixedDeltaTime() * facingSign(), false, true);
    co_await nextFixedStep();
  }
  movementRoutine = {};
}

Routine MonsterBehaviour::waveFlight(float verticalLimit, float sinScale) {
  const float step = Component::time().fixedDeltaTime();
  float t = 0;
  while (alive()) {
    t += step;
    // The height limit swings around verticalLimit: with 5 and a sinScale of 0.05 it stays between
    // 4.95 and 5.05. The monster is told to rise only while below it.
    const float limit = verticalLimit + std::sin(t) * sinScale;
    if (controller)
      controller->Move(flyingSpeed * Component::time().deltaTime() * facingSign(), false,
                       transform().position().y < limit);
    co_await nextFixedStep();
  }
}

void MonsterBehaviour::Stop() {
  // A walk has been ordered but its animation has not yet called moveRoutine; a late Stop from the
  // previous animation must not cancel it.
  if (startMove) return;
  if (movementRoutine.valid()) stopRoutine(movementRoutine);
  movementRoutine = {};
  if (controller) controller->Move(0, false, false);
  setWord(words_.move, false);
  setWord(words_.run, false);
  canPerformMovment[kMove] = true;
  canPerformMovment[kRun] = true;
  startMove = false;
  // The urge to run starts again from zero, or the next check could order another run at once.
  runGudge = 0;
  if (large_ && flyingMonster) setWord("Flying", false);
}

// ---- flight and teleport (big and legendary, from the animations) ----

void MonsterBehaviour::startFlying(const std::string& input) {
  const auto v = CueText::numbers(input, 3);
  if (!v) {
    log::error("{}: startFlying wants \"speed|timeToStartMove|verticalLimit\", got \"{}\"", typeName(), input);
    return;
  }
  startMove = false;
  // The walk or earlier flight is stopped first, so that two routines never drive the controller
  // together.
  if (movementRoutine.valid()) stopRoutine(movementRoutine);
  movementRoutine = {};
  movementRoutine = startRoutine(flight((*v)[0], (*v)[1], (*v)[2]));
}

Routine MonsterBehaviour::flight(float speed, float timeToStartMove, float verticalLimit) {
  flyingSpeed = speed;
  const float step = Component::time().fixedDeltaTime();
  float t = 0;
  // The first phase only climbs, without forward speed, until timeToStartMove has passed;
  // waveFlight then flies on until death or until the routine is stopped.
  while (alive() && t < timeToStartMove) {
    if (controller && transform().position().y < verticalLimit) controller->Move(0, false, true);
    t += step;
    co_await nextFixedStep();
  }
  setWord("Flying", true);
  co_await waveFlight(verticalLimit, 0.05f);
  movementRoutine = {};
}

// waveFlight reads this each step, so the change takes effect in mid-flight.
void MonsterBehaviour::setFlyingSpeed(float input) { flyingSpeed = input; }

void MonsterBehaviour::stopFlyingRUn() {
  // Ends the run alone: unlike Stop, it leaves the movement routine going, so the monster stays in
  // the air.
  setWord(words_.run, false);
  canPerformMovment[kRun] = true;
  runGudge = 0;
}

void MonsterBehaviour::teleportToX(float offset) {
  if (!targetedPlayer) return;
  // The monster lands short of the target on the side that keeps it in front: with the target at
  // 10 and offset 3, it appears at 7 facing right or 13 facing left.
  const float x = targetedPlayer->position().x + (facingRight() ? -offset : offset);
  const Vec3 p = transform().position();
  transform().setPosition({x, p.y, p.z});
}

// The returned pointer is borrowed from bullet; code that waits between uses should copy the
// shared pointer, as groundStrikes does.
const Prefab* MonsterBehaviour::shotTemplate(int index, const std::string& cue, const std::string& instruction) const {
  if (index < 0 || static_cast<std::size_t>(index) >= bullet.size() || !bullet[static_cast<std::size_t>(index)]) {
    log::error("{}: {} \"{}\" names no shot of \"{}\"", typeName(), cue, instruction, gameObject().name());
    return nullptr;
  }
  return bullet[static_cast<std::size_t>(index)].get();
}

void MonsterBehaviour::Flip() {
  if (controller) controller->Flip();
}

// ---- clients copy the host ----

void MonsterBehaviour::update() {
  // A host is also the server and has already acted when it made the decision; copying here would
  // play everything twice.
  if (isServer() || !isClient()) return;
  copyHost();
}

void MonsterBehaviour::copyHost() {
  for (Counter& c : counters_) {
    // Equal counts mean nothing new. The local copy is brought up to date before acting, so each
    // change is handled once.
    if (c.remote->get() == *c.local) continue;
    *c.local = c.remote->get();
    switch (c.act) {
      case Act::Move:
        // Set as on the server, so that a late Stop cue cannot cancel the walk on this peer
        // either.
        startMove = true;
        setWord(words_.move, true);
        break;
      case Act::Tired: startRoutine(Tired(fatiqueTiredDuration, false)); break;
      case Act::Stun: startRoutine(Tired(5, true)); break;
      case Act::Flinch: setWord(words_.flinch, true); break;
      case Act::Shake: shake(shakeDuration); break;
      case Act::Attack: setWord(words_.firstAttack + c.attack, true); break;
      case Act::Run: setWord(words_.run, true); break;
      case Act::Turn: setWord(words_.turn, true); break;
      case Act::Rage: startRoutine(startRage(rageDuration)); break;
    }
  }
}

}  // namespace tf
