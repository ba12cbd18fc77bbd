/*
 * Carries a hazard from flight to its end. A bullet or rock runs flightWatch from start, and
 * either that routine or an outside contact calls hit(); finsihed makes the stop and the burst or
 * explosion happen once. A bullet then waits out its effect in burst() and destroys its object,
 * while a rock hands over to its animator. With neither flag set, hit() just replays the effect
 * each time.
 */
#include "game/monsters/DamagePlayerObject.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/monsters/simpleDisperse.h"

#include <limits>

namespace tf {

void DamagePlayerObject::reflect(Reflector& r) {
  r.field("effect", effect);
  r.field("staticBullet", staticBullet);
  r.field("rb", rb);
  reflectDamage(r);
  r.field("staticOff", staticOff);
  r.field("staticOn", staticOn);
  r.field("bullet", bullet);
  r.field("rock", rock);
  r.field("finsihed", finsihed);
  r.field("longestTime", longestTime);
  r.field("staticEffect", staticEffect);
  r.field("elementConvert", elementConvert);
  r.field("disperseEffect", disperseEffect);
  r.field("hitSound", hitSound);
  r.cue("DestroySelf", &DamagePlayerObject::DestroySelf);
}

void DamagePlayerObject::start() {
  if (bullet || rock) startRoutine(flightWatch());
  // The authored pitch is kept because hit() overwrites the source's pitch; varying from this
  // value stops the changes from piling up.
  if (hitSound) pitch = hitSound->pitch();
}

// Ends the flight at the ground line or after the longest flight, unless a hit came first.
Routine DamagePlayerObject::flightWatch() {
  const double started = time().frameTime();
  while (transform().position().y > kGroundY && time().frameTime() - started < longestTime) {
    co_await nextFrame();
    // A contact during the wait has already ended the flight, so the watch leaves without calling
    // hit() again.
    if (finsihed) co_return;
  }
  hit();
}

void DamagePlayerObject::stopBody() {
  if (!rb) return;
  // The body is made kinematic and its motion cleared, so gravity no longer pulls it down while
  // the burst or explosion plays.
  rb->setKinematic(true);
  rb->setVelocity({0, 0});
  rb->setAngularVelocity(0);
}

void DamagePlayerObject::hit() {
  if (disperseEffect)
    if (auto* d = getComponent<simpleDisperse>()) d->disperse();
  if (bullet) {
    if (!finsihed) {
      stopBody();
      if (staticEffect) staticDischarge();
      if (effect) effect->play();
      // burst() waits for the effect to stop playing, so it has to start after play(); otherwise
      // the wait could be over before the effect began.
      startRoutine(burst());
      finsihed = true;
    }
  } else if (rock) {
    if (!finsihed) {
      stopBody();
      // Nothing here destroys the rock. DestroySelf is registered as a cue, through which an
      // animation can remove it.
      if (auto* a = getComponent<Animator>()) a->setBool("Explode", true);
      finsihed = true;
    }
  } else if (effect) {
    if (effect->isPlaying()) effect->stop();
    effect->play();
  }
  // A static field sounds once, however often it touches.
  if (hitSound && !hitSound->isPlaying() && !(staticEffect && playedSOund)) {
    // With an authored pitch of 1 the sound plays between about 0.75 and 1.25.
    hitSound->setPitch(pitch + random().range(-0.25f, 0.25f));
    hitSound->play();
    playedSOund = true;
  }
}

Routine DamagePlayerObject::burst() {
  if (auto* c = getComponent<CircleCollider2D>()) c->setEnabled(false);
  // Without an effect the condition holds at once and the bullet goes without a visible burst.
  co_await until([this] { return !effect || !effect->isPlaying(); });
  scene().destroy(gameObject());
}

void DamagePlayerObject::staticDischarge() {
  // With both colliders assigned, the field's replaces the flight's; with only staticOff, the
  // flight collider is simply turned off.
  if (staticOn && staticOff) {
    staticOn->setEnabled(true);
    staticOff->setEnabled(false);
    damageReactionMode = false;  // the field hurts with a light reaction
  } else if (staticOff) {
    staticOff->setEnabled(false);
  }
  if (staticBullet) startRoutine(shrinkStatic());
}

Routine DamagePlayerObject::shrinkStatic() {
  Vec3 velocity;
  // Smoothing approaches zero ever more slowly, so the loop ends at a scale of 0.01 instead of
  // waiting for zero. velocity lives outside the loop because smoothDamp carries it from frame to
  // frame.
  while (staticBullet && staticBullet->localScale().x - 0.01f > 0) {
    staticBullet->setLocalScale(mathf::smoothDamp(staticBullet->localScale(), Vec3{}, velocity, 0.1f,
                                                  std::numeric_limits<float>::infinity(), time().deltaTime()));
    co_await nextFrame();
  }
}

void DamagePlayerObject::DestroySelf() { scene().destroy(gameObject()); }

}  // namespace tf
