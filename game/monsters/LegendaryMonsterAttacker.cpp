/*
 * Sets up the shared monster behaviour for six attacks and adds the cues that fire shots, drop
 * strikes and mirror particles. The constructor ties action words, cool-down slots and replicated
 * counters together by index; the base class then decides what to do and raises the words. The
 * cues take a text instruction, parse it with CueText and log an error instead of acting when it
 * does not fit. Single shots are made at once, while ground strikes run on as a routine.
 */
#include "game/monsters/LegendaryMonsterAttacker.h"

#include "engine/assets/Prefab.h"
#include "engine/character/CharacterController2D.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/monsters/ComplexDisperseBullet.h"
#include "game/monsters/CueText.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/StrikeBand.h"

namespace tf {

// These numbers are positions in actionWords below, so the two lists must change together. Attack
// k uses firstAttack + k: the last attack, k = 5, gives 7, which is "Attack6", and Turn follows at
// 8.
LegendaryMonsterAttacker::LegendaryMonsterAttacker()
    : MonsterBehaviour({.move = 0,
                        .run = 1,
                        .firstAttack = 2,
                        .turn = 8,
                        .tired = 9,
                        .flinch = 10,
                        .shake = 11,
                        .rage = 12,
                        .ableToLand = 13},
                       true) {
  actionWords = {"Move", "Run",   "Attack1", "Attack2", "Attack3", "Attack4",    "Attack5", "Attack6",
                 "Turn", "Tired", "Flinch",  "Shake",   "Rage",    "AbleToLand", "Dying"};
  canAttack.assign(kAttacks, true);
  // Slots from 3 on are the cool-downs of the single attacks, which the base class reads at i + 3;
  // attack 5 therefore uses slot 8, the last of the nine.
  bufferDurations.assign(3 + kAttacks, 0.0f);
  shakeBuffer = 15;
  // Each entry pairs a replicated counter with the local copy a client compares it to. The attack
  // number must match the k given to performAttack, and -1 marks actions that are not attacks.
  setCounters({{Act::Attack, 0, &RemoteAttack1, &localRemoteAttack1},
               {Act::Attack, 1, &RemoteAttack2, &localRemoteAttack2},
               {Act::Attack, 2, &RemoteAttack3, &localRemoteAttack3},
               {Act::Attack, 3, &RemoteAttack4, &localRemoteAttack4},
               {Act::Attack, 4, &RemoteAttack5, &localRemoteAttack5},
               {Act::Attack, 5, &RemoteAttack6, &localRemoteAttack6},
               {Act::Run, -1, &RemoteRun, &localRemoteRun},
               {Act::Turn, -1, &RemoteTurn, &localRemoteTurn},
               {Act::Rage, -1, &remoteRage, &LocalRemoteRage}});
}

LegendaryMonsterAttacker::~LegendaryMonsterAttacker() = default;

void LegendaryMonsterAttacker::reflect(Reflector& r) {
  reflectShared(r);
  r.field("flyingMonster", flyingMonster);
  r.field("bulletReferencePt", bulletReferencePt);
  r.field("lazerReferencePts", lazerReferencePts);
  r.field("bullet", bullet);
  r.field("shakeBuffer", shakeBuffer);
  r.field("rageDuration", rageDuration);
  r.field("rageIncrease", rageIncrease);
  r.field("RageattackChances", RageattackChances);
  reflectCues(r);
  r.cue("genericShoot", &LegendaryMonsterAttacker::genericShoot);
  r.cue("onSpotShoot", &LegendaryMonsterAttacker::onSpotShoot);
  r.cue("inverseParticleEffect", &LegendaryMonsterAttacker::inverseParticleEffect);
}

// The base class calls this from shake once its inshake guard is set; bufferedShake clears that
// guard again at its end.
Routine LegendaryMonsterAttacker::ShakeArrowOff(float duration) { return bufferedShake(duration); }

// ---- shots ----

void LegendaryMonsterAttacker::genericShoot(const std::string& shootInstruction) {
  const auto v = CueText::integers(shootInstruction);
  // A malformed instruction becomes index -1, which shotTemplate rejects and logs. Past the null
  // check below, v is therefore known to hold two numbers.
  const int index = v && v->size() == 2 ? (*v)[0] : -1;
  const Prefab* made = shotTemplate(index, "genericShoot", shootInstruction);
  if (!made) return;
  const int mode = (*v)[1];
  GameObject* mouth = bulletReferencePt ? &bulletReferencePt->gameObject() : &gameObject();
  // A missing laser origin is logged and gives null, and the modes that use it then fire nothing.
  auto origin = [&](int i) -> GameObject* {
    const auto k = static_cast<std::size_t>(i);
    if (k < lazerReferencePts.size() && lazerReferencePts[k]) return &lazerReferencePts[k]->gameObject();
    log::error("LegendaryMonsterAttacker: genericShoot \"{}\" wants laser origin {} of \"{}\"", shootInstruction, i,
               gameObject().name());
    return nullptr;
  };
  switch (mode) {
    // Made at the mouth for its starting place, then detached so that it no longer moves with the
    // monster.
    case 0: made->instantiate(scene(), mouth).setParent(nullptr); break;
    case 1: {
      GameObject& launcher = made->instantiate(scene(), mouth);
      // The first child's particles are mirrored only when facing right, the same sign rule as in
      // inverseParticleEffect.
      if (facingRight() && launcher.childCount() > 0)
        if (auto* particles = launcher.child(0)->getComponent<ParticleSystem>()) particles->lengthScale = -1;
      if (auto* volley = launcher.getComponent<ComplexDisperseBullet>()) volley->startRoutine(playerPos, facingRight());
      break;
    }
    case 2:
    case 3:
    case 4:
      // Modes 2, 3 and 4 pick origins 0, 1 and 2. The laser stays a child of its origin and so
      // follows it, unlike mode 5, which detaches it.
      if (GameObject* at = origin(mode - 2)) made->instantiate(scene(), at);
      break;
    case 5:
      if (GameObject* at = origin(0)) made->instantiate(scene(), at).setParent(nullptr);
      break;
    default: made->instantiate(scene(), mouth); break;
  }
}

// ---- ground strikes ----

void LegendaryMonsterAttacker::onSpotShoot(const std::string& instruction) {
  const auto v = CueText::numbers(instruction, 6);
  const std::vector<std::string> p = CueText::pieces(instruction);
  const auto index = v ? CueText::integer(p[0]) : std::nullopt;
  // An interval of 0 would strike without end in one frame.
  if (!index || (*v)[5] <= 0) {
    log::error(
        "LegendaryMonsterAttacker: onSpotShoot wants "
        "\"bulletIndex|time|randomness|rangeMax|rangeMin|timeInterval\" with an interval above 0, got \"{}\"",
        instruction);
    return;
  }
  // The template is checked before the routine starts, because groundStrikes indexes bullet
  // without a check of its own.
  if (!shotTemplate(*index, "onSpotShoot", instruction)) return;
  startRoutine(groundStrikes(*index, (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]));
}

Routine LegendaryMonsterAttacker::groundStrikes(int bulletIndex, float time, float randomness, float rangeMax,
                                                float rangeMin, float timeInterval) {
  // The shared pointer is copied so that the template stays alive across the waits, even if the
  // bullet list changes meanwhile.
  const std::shared_ptr<const Prefab> strike = bullet[static_cast<std::size_t>(bulletIndex)];
  // Strikes land at the height stored in the template's root, not at the monster's height.
  const float groundY = strike->root().transform().localPosition().y;
  // With time 2.5 and interval 1, strikes fall at 0, 1 and 2 seconds; the count is then 3 and the
  // loop ends.
  for (float c = 0; c < time;) {
    c += timeInterval;
    const float r = random().value();
    const float s = random().range(rangeMin, rangeMax);
    // Position, facing and hunters are read anew for each strike, so the band follows the monster.
    // With randomness 0.7, a draw of 0.4 asks for an aimed strike and 0.9 for an unaimed one.
    const float x = StrikeBand::landingX(playerPos, transform().position().x, facingRight(), rangeMin, rangeMax, s,
                                         !(r > randomness), random());
    strike->instantiate(scene()).transform().setPosition({x, groundY, 0});
    co_await seconds(timeInterval);
  }
}

// ---- particles turned to the side it faces ----

void LegendaryMonsterAttacker::inverseParticleEffect(const std::string& input) {
  const auto indices = CueText::integers(input);
  if (!indices) {
    log::error("LegendaryMonsterAttacker: inverseParticleEffect wants child indices, got \"{}\"", input);
    return;
  }
  for (int i : *indices) {
    GameObject* child =
        i >= 0 && static_cast<std::size_t>(i) < gameObject().childCount() ? gameObject().child(i) : nullptr;
    auto* particles = child ? child->getComponent<ParticleSystem>() : nullptr;
    if (!particles) {
      log::error("LegendaryMonsterAttacker: inverseParticleEffect: child {} of \"{}\" has no particles", i,
                 gameObject().name());
      // A bad index is skipped and the remaining children are still turned.
      continue;
    }
    // The sign is set from the facing, not toggled, so repeating the cue changes nothing.
    particles->lengthScale = facingRight() ? -1.0f : 1.0f;
  }
}

}  // namespace tf
