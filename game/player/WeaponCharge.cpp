/*
 * Runs the charge and fade effects as coroutines that share the scales of this object and its
 * particle effects. awake must record the authored scales first, since charging restores them.
 * Each call to charge replaces the routine in progress, which is how a release cuts a charge
 * short.
 */
#include "game/player/WeaponCharge.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/player/PlayerMovement.h"

#include <limits>

namespace tf {
namespace {
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
}

void WeaponCharge::reflect(Reflector& r) {
  r.field("player", player);
  r.field("chargesEffects", chargesEffects);
}

void WeaponCharge::awake() {
  scales.clear();
  for (Ref<ParticleSystem>& e : chargesEffects) scales.push_back(e ? e->transform().localScale() : Vec3(1, 1, 1));
}

Transform* WeaponCharge::effect(std::size_t i) const {
  return i < chargesEffects.size() && chargesEffects[i] ? &chargesEffects[i]->transform() : nullptr;
}

void WeaponCharge::show(std::size_t i) {
  if (i >= chargesEffects.size() || !chargesEffects[i]) return;
  chargesEffects[i]->gameObject().setActive(true);
  chargesEffects[i]->play();
}

void WeaponCharge::hide(std::size_t i) {
  if (i >= chargesEffects.size() || !chargesEffects[i]) return;
  chargesEffects[i]->stop();
  chargesEffects[i]->gameObject().setActive(false);
}

void WeaponCharge::hideAll() {
  for (std::size_t i = 0; i < chargesEffects.size(); ++i) hide(i);
}

void WeaponCharge::playSound(std::size_t clip) {
  AudioSource* s = player ? player->bowAudio() : nullptr;
  if (!s || clip >= player->bow().attackSounds.size()) return;
  s->setClip(player->bow().attackSounds[clip]);
  s->play();
}

void WeaponCharge::charge(const std::array<float, 2>& rate, bool mode, int level) {
  // Stopping the old routine first keeps two of them from writing the same scales.
  if (current.valid()) stopRoutine(current);
  current = startRoutine(mode ? charging(rate, level) : fading());
}

Routine WeaponCharge::shrink(Transform& t, float smoothTime) {
  Vec3 velocity;
  // The damping only approaches zero, so the loop ends once x is 0.1 or less.
  while (t.localScale().x - 0.1f > 0) {
    t.setLocalScale(mathf::smoothDamp(t.localScale(), Vec3(), velocity, smoothTime, kNoLimit, time().deltaTime()));
    co_await nextFrame();
  }
}

// The waits are taken by value because the coroutine outlives the call that passed them.
Routine WeaponCharge::charging(std::array<float, 2> rate, int level) {
  hideAll();
  // An earlier charge may have left the orb shrunken or enlarged.
  for (std::size_t i = 0; i < chargesEffects.size() && i < scales.size(); ++i)
    if (Transform* t = effect(i)) t->setLocalScale(scales[i]);
  // fading shrinks this object, so its size is set again here.
  transform().setLocalScale({5, 5, 5});
  show(0);
  co_await seconds(rate[0]);

  show(1);
  if (Transform* orb = effect(0)) co_await shrink(*orb, 0.4f);
  show(2);
  show(3);
  playSound(6);
  if (player) {
    player->upArrowEffect(1);
    // A charge stopped before this line leaves chargeLevel as it was.
    player->bow().chargeLevel = 2;
  }
  if (level <= 1) co_return;

  if (Transform* orb = effect(0)) {
    const Vec3 goal = (scales.empty() ? Vec3(1, 1, 1) : scales[0]) * 1.5f;
    Vec3 velocity;
    // An authored scale of 1 gives a goal of 1.5, and growth stops at about 1.4 because the
    // damping slows near its goal.
    while (orb->localScale().x + 0.1f < goal.x) {
      orb->setLocalScale(mathf::smoothDamp(orb->localScale(), goal, velocity, 0.4f, kNoLimit, time().deltaTime()));
      co_await nextFrame();
    }
  }
  co_await seconds(rate[1]);

  // Hiding before showing restarts the burst.
  hide(1);
  show(1);
  if (Transform* orb = effect(0)) co_await shrink(*orb, 0.4f);
  hide(2);
  hide(3);
  show(4);
  show(5);
  playSound(7);
  if (player) {
    player->upArrowEffect(2);
    player->bow().chargeLevel = 3;
  }
}

Routine WeaponCharge::fading() {
  // The effects stay active until the shrink ends.
  co_await shrink(transform(), 0.2f);
  if (player) player->DownArrowEffect();
  hideAll();
}

}  // namespace tf
