/*
 * Carries a pooled arrow through its life. launch() resets it, works out its damage once and
 * starts a per-frame routine that turns it along its velocity; landing, stop() and hardshellHit()
 * end that routine, and drop() starts it again. Landing, a hard shell and arrowDisappear() lead to
 * fade(), which restores the arrow and puts it back in the pool, or destroys it when the pool no
 * longer exists. fading_ keeps a second fade from starting while one runs.
 */
#include "game/player/ArrowMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/player/BowAim.h"
#include "game/player/BowDamage.h"

#include <cmath>

namespace tf {

// The strings are the keys the fields are known by, odd spellings included, so renaming one cuts
// it off from data stored under the old key. The computed damages are not listed; launch() derives
// them from these bases.
void ArrowMovement::reflect(Reflector& r) {
  r.field("baseDamage", baseDamage);
  r.field("baseFireDamage", baseFireDamage);
  r.field("baseIceDamage", baseIceDamage);
  r.field("baseThunderDamage", baseThunderDamage);
  r.field("basePoisonDamage", basePoisonDamage);
  r.field("baseDarkDamage", baseDarkDamage);
  r.field("baseAcidDamage", baseAcidDamage);
  r.field("baseCritcalChance", baseCritcalChance);
  r.field("bsaeCriticalDamageMultiper", bsaeCriticalDamageMultiper);
  r.field("size", size);
  r.field("arrowSounds", arrowSounds);
  r.field("rb", rb);
  r.field("effect", effect);
  r.field("hitEffect", hitEffect);
  r.field("critialEffect", critialEffect);
}

// Changes the bases alone. An arrow already launched keeps its computed damage until the next
// launch().
void ArrowMovement::applyBowDamage(const BowDamage& d) {
  if (d.base) baseDamage = *d.base;
  // In the order of BowDamage::Element, where acid comes before dark; decideDamage() uses another
  // order.
  int* slots[BowDamage::kCount] = {&baseFireDamage,   &baseIceDamage,  &baseThunderDamage,
                                   &basePoisonDamage, &baseAcidDamage, &baseDarkDamage};
  for (int e = 0; e < BowDamage::kCount; ++e)
    if (d.elements[e]) *slots[e] = *d.elements[e];
}

SpriteRenderer* ArrowMovement::sprite() const { return gameObject().getComponentInChildren<SpriteRenderer>(true); }

void ArrowMovement::showOnly(Transform* t, bool on) {
  if (t) t->gameObject().setActive(on);
}

void ArrowMovement::launch(Vec3 initialPos, float initialRotate, Vec3 initialScale, float force, bool real,
                           float rawDamageAdjustment, const std::array<float, 2>& criticalInfo,
                           const std::array<float, 5>& elementalInfo, const std::array<float, 2>& posionInfo,
                           float baseStrength) {
  inattck = true;
  fading_ = false;
  transform().setPosition(initialPos);
  transform().setRotation(initialRotate);
  transform().setLocalScale(initialScale);
  gameObject().setActive(true);
  if (rb) rb->setVelocity(transform().up() * force);
  // Started after the velocity is set, because orientation() takes the heading from it.
  startOrientation();
  showOnly(effect.get(), true);
  showOnly(hitEffect.get(), false);
  showOnly(critialEffect.get(), false);
  realArrow = real;
  decideDamage(rawDamageAdjustment, criticalInfo, elementalInfo, posionInfo, baseStrength);
  playSound(0, 2);
}

// Raw damage is base × strength × (1 + adjustment), times (1 + multiplier) on a critical, cut to a
// whole number at the end. Base 100, strength 0.5 and adjustment 0.25 give 62.5, stored as 62; a
// multiplier of 0.5 makes it 93.75, stored as 93. A single draw decides the critical for raw and
// elemental damage alike, and stop() picks its effect from the same flag.
void ArrowMovement::decideDamage(float A, const std::array<float, 2>& C, const std::array<float, 5>& E,
                                 const std::array<float, 2>& P, float s) {
  criticalchance = baseCritcalChance + C[0];
  criticalDamangeMultiper = bsaeCriticalDamageMultiper + C[1];
  critical = random().value() < criticalchance;
  const float e = (A + 1) * (static_cast<float>(baseDamage) * s);
  // Both arrays follow the order of E, dark before acid and without poison; move entries in the
  // two together.
  const int bases[5] = {baseFireDamage, baseIceDamage, baseThunderDamage, baseDarkDamage, baseAcidDamage};
  int* out[5] = {&fireDamage, &iceDamage, &thunderDamage, &darkDamage, &acidDamage};
  const float f = criticalDamangeMultiper + 1;
  rawdamage = static_cast<int>(critical ? e * f : e);
  for (int k = 0; k < 5; ++k) {
    const float el = static_cast<float>(bases[k]) * s * (E[static_cast<std::size_t>(k)] + 1);
    *out[k] = static_cast<int>(critical ? f * el : el);
  }
  // Poison ignores strength and criticals, and the coating is added before the extra applies: base
  // 10, coating 5 and extra 0.5 give 22.5, stored as 22.
  posionDamage = static_cast<int>((P[1] + static_cast<float>(basePoisonDamage)) * (P[0] + 1));
}

void ArrowMovement::setEffectSize(int mode) {
  if (effect) effect->setLocalScale({static_cast<float>(mode), static_cast<float>(mode), static_cast<float>(mode)});
}

void ArrowMovement::startOrientation() {
  stopOrientation();
  movementRoutine = startRoutine(orientation());
}

void ArrowMovement::stopOrientation() {
  if (movementRoutine.valid()) stopRoutine(movementRoutine);
  movementRoutine = {};
}

// The up axis points backward: keep it opposite to the flight.
Routine ArrowMovement::orientation() {
  for (;;) {
    if (rb) {
      const Vec2 v = rb->velocity();
      // Below a speed of 0.0001 there is no usable direction, so the last rotation stays.
      if (v.lengthSquared() > 1e-8f) transform().setRotation(BowAim::rotationForUp({-v.x, -v.y}));
    }
    co_await nextFrame();
  }
}

void ArrowMovement::unparent() {
  if (gameObject().parent()) gameObject().setParent(nullptr, true);
}

void ArrowMovement::halt(bool kinematic) {
  if (!rb) return;
  if (kinematic) rb->setKinematic(true);
  rb->setVelocity({0, 0});
  rb->setAngularVelocity(0);
}

void ArrowMovement::playSound(int from, int to) {
  if (arrowSounds.empty()) return;
  AudioSource* src = getComponent<AudioSource>();
  if (!src) return;
  // A short clip list narrows the choice: with 7 clips, a request for 6 to 8 plays clip 6 and one
  // for 9 plays nothing.
  const int last = std::min(to, static_cast<int>(arrowSounds.size()) - 1);
  if (from > last) return;
  src->setClip(arrowSounds[static_cast<std::size_t>(random().range(from, last + 1))]);
  src->play();
}

void ArrowMovement::onCollisionEnter2D(const Collision2D& c) {
  // Only an arrow in flight glances off a dropped one; a harmless arrow meets it as anything else.
  if (inattck && c.collider && c.collider->gameObject().layer() == kDroppedLayer) {
    playSound(9, 9);
    inattck = false;  // it flies on, harmless
    return;
  }
  playSound(3, 5);
  stopOrientation();
  unparent();
  if (!fading_) startRoutine(fade());
  halt(true);
  inattck = false;
}

// Freezes the arrow where it hit but neither detaches nor fades it, so it stays with its parent
// until drop() or arrowDisappear() releases it. The trail lingers 0.3 seconds.
void ArrowMovement::stop() {
  stopOrientation();
  startRoutine(hideTrailLater());
  halt(true);
  playSound(6, 8);
  showOnly(critical ? critialEffect.get() : hitEffect.get(), true);
}

Routine ArrowMovement::hideTrailLater() {
  co_await seconds(0.3);
  showOnly(effect.get(), false);
}

void ArrowMovement::hardshellHit() {
  playSound(3, 5);
  stopOrientation();
  unparent();
  if (!fading_) startRoutine(fade());
  // The body type is left alone here, so a dynamic arrow can still fall while it fades.
  halt(false);
  inattck = false;
}

// Undoes the kinematic state set by stop() and turns the arrow along its fall again. On the
// dropped layer, it is what arrows in flight glance off in onCollisionEnter2D().
void ArrowMovement::drop() {
  startOrientation();
  unparent();
  if (auto* box = getComponent<BoxCollider2D>()) box->setEnabled(true);
  if (rb) rb->setKinematic(false);
  gameObject().setLayer(kDroppedLayer);
}

void ArrowMovement::arrowDisappear() {
  unparent();
  if (!fading_) startRoutine(fade());
}

Routine ArrowMovement::fade() {
  fading_ = true;
  SpriteRenderer* s = sprite();
  // Losing 0.05 alpha a frame takes about 20 frames from opaque. Without a sprite the arrow is
  // handed back at once.
  while (s && s->color().a > 0) {
    Color c = s->color();
    c.a -= 0.05f;
    s->setColor(c);
    co_await nextFrame();
  }
  // launch() resets neither collider, body type, alpha nor layer, so they are restored here for
  // the next flight.
  if (auto* box = getComponent<BoxCollider2D>()) box->setEnabled(true);
  if (rb) rb->setKinematic(false);
  if (s) {
    Color c = s->color();
    c.a = 1;
    s->setColor(c);
  }
  gameObject().setLayer(kFlyingLayer);
  stopOrientation();
  fading_ = false;
  gameObject().setActive(false);
  // The pool is held weakly, so an arrow that outlives its owner finds it expired. Nothing is
  // awaited after the deactivation, so the hand-over follows in the same resume.
  if (auto q = inactiveQueue.lock())
    q->push_back(&gameObject());
  else
    scene().destroy(gameObject());  // its hunter is gone
}

}  // namespace tf
