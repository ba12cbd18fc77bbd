/*
 * Configures the shared monster behaviour with action numbers, words and attack counters, then
 * answers animation cues with flight, shots and minion calls. Flight runs as a routine; a further
 * flight cue while one is under way changes only its speed. A second routine closes the fast
 * flight and opens the run action again. Minion calls act on the server alone and work against a
 * shared count of minions.
 */
#include "game/monsters/midMonsterAttacker.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/monsters/CueText.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"

#include <algorithm>
#include <limits>

namespace tf {

midMonsterAttacker::midMonsterAttacker()
    : MonsterBehaviour(
          {.move = 0, .run = 7, .firstAttack = 4, .turn = 8, .tired = 1, .flinch = 2, .shake = 3, .rage = -1}, false) {
  // The order matters: each position matches an action number given to the base, so move 0 is
  // "Move", firstAttack 4 is "WeakAttack" and run 7 is "Run".
  actionWords = {"Move", "Tired", "Flinch", "Shake", "WeakAttack", "NormalAttack", "ChargeAttack", "Run", "Turn"};
  // Four zeros, so that index 3, which fastFlight reads as its wait, exists.
  bufferDurations.assign(4, 0.0f);
  setCounters({{Act::Attack, 0, &RemoteWeakAttack, &localRemoteWeakAttack},
               {Act::Attack, 1, &RemoteNormalAttack, &localRemoteNormalAttack},
               {Act::Attack, 2, &RemoteChargeAttack, &localRemoteChargeAttack},
               {Act::Run, -1, &RemoteRun, &localRemoteRun},
               {Act::Turn, -1, &RemoteTurn, &localRemoteTurn}});
}

midMonsterAttacker::~midMonsterAttacker() = default;

void midMonsterAttacker::reflect(Reflector& r) {
  reflectShared(r);
  r.field("movableDamageSpawnPos", movableDamageSpawnPos);
  r.field("bullet", bullet);
  reflectCues(r);
  r.cue("startFly", &midMonsterAttacker::startFly);
  r.cue("backtoNormalFlying", &midMonsterAttacker::backtoNormalFlying);
  r.cue("genericShoot", &midMonsterAttacker::genericShoot);
  r.cue("spawnMinon", &midMonsterAttacker::spawnMinon);
}

bool midMonsterAttacker::minion() const { return state && state->isMinon; }

// No rest between shakes: the next can begin as soon as too many arrows stick again.
Routine midMonsterAttacker::ShakeArrowOff(float duration) {
  setWord(words_.shake, true);
  co_await seconds(duration);
  // Arrows fall when the duration is over, and before inshake is cleared.
  dropArrows();
  inshake = false;
  setWord(words_.shake, false);
}

// ---- flight ----

void midMonsterAttacker::startFly(const std::string& flyingInstruction) {
  const auto v = CueText::numbers(flyingInstruction, 3);
  if (!v) {
    log::error("midMonsterAttacker: startFly wants \"verticalLimit|sinScale|horizontalSpeed\", got \"{}\"",
               flyingInstruction);
    return;
  }
  startMove = false;
  // A minion flies at half the speed asked: a cue with 6 gives 3.
  const float speed = (*v)[2] * speedFactor();
  // Already under way: the running wave takes the new speed, while the limit and sinScale of this
  // cue are dropped.
  if (moving()) {
    flyingSpeed = speed;
    return;
  }
  // A minion keeps to a low, gentle wave whatever its animation asks.
  movementRoutine =
      minion() ? startRoutine(flight(-0.5f, (*v)[1] * 0.5f, speed)) : startRoutine(flight((*v)[0], (*v)[1], speed));
}

Routine midMonsterAttacker::flight(float verticalLimit, float sinScale, float horizontalSpeed) {
  flyingSpeed = horizontalSpeed;
  co_await waveFlight(verticalLimit, sinScale);
  // Reached only after the wave has ended, so the handle does not keep pointing at a finished
  // routine.
  movementRoutine = {};
}

void midMonsterAttacker::backtoNormalFlying() {
  // A repeated cue during the wait is ignored; otherwise two routines would both reset the run
  // state.
  if (flyfastTracking) return;
  flyfastTracking = true;
  startRoutine(fastFlight());
}

Routine midMonsterAttacker::fastFlight() {
  // A list with fewer than four entries means no wait instead of a read past its end.
  co_await seconds(bufferDurations.size() > 3 ? bufferDurations[3] : 0.0f);
  setWord(words_.run, false);
  runGudge = 0;
  canPerformMovment[kRun] = true;
  flyfastTracking = false;
}

// ---- shots and minions ----

void midMonsterAttacker::genericShoot() {
  if (!bullet) {
    log::error("midMonsterAttacker: \"{}\" has no shot to fire", gameObject().name());
    return;
  }
  // Without a spawn point the shot is created under the monster itself.
  bullet->instantiate(scene(), movableDamageSpawnPos ? &movableDamageSpawnPos->gameObject() : &gameObject());
}

void midMonsterAttacker::spawnMinon(const std::string& spawnInstruction) {
  if (!isServer()) return;
  const auto v = CueText::numbers(spawnInstruction, 2);
  if (!v) {
    log::error("midMonsterAttacker: spawnMinon wants \"max|count\", got \"{}\"", spawnInstruction);
    return;
  }
  // The controller known to the state is preferred; the scene is searched only when there is none.
  EnemyController* ec = state && state->ec ? state->ec.get() : scene().findObjectOfType<EnemyController>();
  if (!ec || ec->spawnableMonsterIndex.empty()) {
    // The hunt lists no minion for this monster to call: the call does nothing.
    if (!noMinionLogged_)
      log::warn("midMonsterAttacker: \"{}\" calls minions but the hunt lists none", gameObject().name());
    noMinionLogged_ = true;
    return;
  }
  int& alive = EnemyState::shared(engine()).amountMinonOnGround;
  // The limit is tested before the loop: with "3|2", a call made while 3 are alive brings nobody.
  if (alive >= static_cast<int>((*v)[0])) return;
  // Starting values the wrong way round: least stays above most only if no player is found.
  float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
  for (const Ref<Transform>& p : playerPos)
    if (p) {
      least = std::min(least, p->position().x);
      most = std::max(most, p->position().x);
    }
  if (least > most) least = most = transform().position().x;  // nobody to keep away from
  const int index = static_cast<int>(ec->spawnableMonsterIndex[0].z);
  const int count = static_cast<int>((*v)[1]);
  for (int i = 0; i < count; ++i) {
    // Minions appear outside the span of the players, each 5 further out than the last. With
    // players at 10 and 40, the first comes at -15 or 65 and the second at -20 or 70.
    const float apart = 25.0f + 5.0f * static_cast<float>(i);
    const float x = random().value() < 0.5f ? least - apart : most + apart;
    ++alive;
    ec->spawnEnemy(index, x, false);
  }
}

}  // namespace tf
