/*
 * Sets up the shared MonsterBehaviour for a monster with five attacks and answers the animation
 * cues that are its own. The constructor ties animation words, attack numbers and replicated
 * counters together by position, so those tables have to change together. The cues then arrive by
 * name: genericShoot turns a text argument into a projectile, while continuousCharge counts its
 * own calls until the charge is over and the held-back charge attacks can restart.
 */
#include "game/monsters/BigMonsterAttacker.h"

#include "engine/assets/Prefab.h"
#include "engine/character/CharacterController2D.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/monsters/CueText.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/ThrowrableObject.h"
#include "game/monsters/moveForwardBullet.h"

#include <cmath>

namespace tf {

// These numbers are positions in actionWords below. Attack k uses word firstAttack + k, so attacks
// 0 to 4 occupy words 2 to 6 and Turn follows at 7.
BigMonsterAttacker::BigMonsterAttacker()
    : MonsterBehaviour({.move = 0,
                        .run = 1,
                        .firstAttack = 2,
                        .turn = 7,
                        .tired = 8,
                        .flinch = 9,
                        .shake = 10,
                        .rage = 11,
                        .ableToLand = 12},
                       true) {
  actionWords = {"Move", "Run",   "WeakAttack", "NormalAttack1", "NormalAttack2", "ChargeAttack1", "ChargeAttack2",
                 "Turn", "Tired", "Flinch",     "Shake",         "Rage",          "AbleToLand"};
  // One flag per attack, indexed by the same k as the counters below and the restart loop in
  // continuousCharge.
  canAttack.assign(5, true);
  bufferDurations.assign(8, 0.0f);
  // Each row pairs a replicated counter with its local copy. The second value is the attack
  // number, or -1 for an act that is not an attack.
  setCounters({{Act::Attack, 0, &RemoteWeakAttack, &localRemoteWeakAttack},
               {Act::Attack, 1, &RemoteNormalAttack1, &localRemoteNormalAttack1},
               {Act::Attack, 2, &RemoteNormalAttack2, &localRemoteNormalAttack2},
               {Act::Attack, 3, &RemoteChargeAttack1, &localRemoteChargeAttack1},
               {Act::Attack, 4, &RemoteChargeAttack2, &localRemoteChargeAttack2},
               {Act::Run, -1, &RemoteRun, &localRemoteRun},
               {Act::Turn, -1, &RemoteTurn, &localRemoteTurn},
               {Act::Rage, -1, &remoteRage, &LocalRemoteRage}});
}

BigMonsterAttacker::~BigMonsterAttacker() = default;

void BigMonsterAttacker::reflect(Reflector& r) {
  reflectShared(r);
  r.field("shakeBuffer", shakeBuffer);
  r.field("flyingMonster", flyingMonster);
  r.field("RageattackChances", RageattackChances);
  r.field("bullet", bullet);
  r.field("bulletReferencePt", bulletReferencePt);
  r.field("rageDuration", rageDuration);
  r.field("rageIncrease", rageIncrease);
  reflectCues(r);
  r.cue("manulToggleFlying", &BigMonsterAttacker::manulToggleFlyingCue);
  r.cue("genericShoot", &BigMonsterAttacker::genericShoot);
  r.cue("continuousCharge", &BigMonsterAttacker::continuousCharge);
}

Routine BigMonsterAttacker::ShakeArrowOff(float duration) { return bufferedShake(duration); }

// The argument is inverted: true clears the Fly word and false sets it.
void BigMonsterAttacker::manulToggleFlying(bool input) { setWord("Fly", !input); }
void BigMonsterAttacker::manulToggleFlyingCue(int input) { manulToggleFlying(input != 0); }

// ---- shots, charges ----

void BigMonsterAttacker::genericShoot(const std::string& shootInstruction) {
  const std::vector<std::string> pieces = CueText::pieces(shootInstruction);
  // An unreadable or absent index becomes -1, and so does one followed by bad forces. "2" asks for
  // template 2 and leaves its force alone, "2|5|8" also sets the force to (5, 8), and "2|5" is
  // refused because three numbers are needed.
  int index = pieces.empty() ? -1 : CueText::integer(pieces[0]).value_or(-1);
  const auto force = pieces.size() > 1 ? CueText::numbers(shootInstruction, 3) : std::nullopt;
  if (pieces.size() > 1 && !force) index = -1;
  const Prefab* made = shotTemplate(index, "genericShoot", shootInstruction);
  if (!made) return;
  GameObject* parent = bulletReferencePt ? &bulletReferencePt->gameObject() : &gameObject();
  GameObject& shot = made->instantiate(scene(), parent);
  if (force)
    if (auto* thrown = shot.getComponent<ThrowrableObject>()) thrown->initialForce = {(*force)[1], (*force)[2]};
  if (auto* forward = shot.getComponent<moveForwardBullet>()) forward->direction = facingRight();
}

// The first call only stores the amount; later calls ignore their argument and count down. With 3,
// the second and third calls leave 2 and 1, and the fourth reaches 0 and ends the charge.
void BigMonsterAttacker::continuousCharge(int chargeAmount) {
  if (!inCharge) {
    inCharge = true;
    chargeRemain = static_cast<float>(chargeAmount);
    return;
  }
  chargeRemain -= 1;
  if (chargeRemain > 0) return;
  chargeRemain = 0;
  // The cue does not say which charge is running, so both charge words are cleared.
  setWord(words_.firstAttack + 3, false);
  setWord(words_.firstAttack + 4, false);
  inCharge = false;
  // Only a charge attack still held back gets a restart routine; one that is already available is
  // left alone.
  for (int k : {3, 4})
    if (!canAttack[static_cast<std::size_t>(k)]) startRoutine(restartAttack(k));
}

}  // namespace tf
