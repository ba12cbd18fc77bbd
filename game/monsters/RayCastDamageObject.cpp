/*
 * Advances the beam's clock and length each physics step, casts one ray forward and turns a hit
 * into effect, sound and damage.
 */
#include "game/monsters/RayCastDamageObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/monsters/HazardAxes.h"
#include "game/monsters/HazardRay.h"

namespace tf {

void RayCastDamageObject::reflect(Reflector& r) {
  reflectDamage(r);
  reflectReach(r);
  r.field("hitEffect", hitEffect);
  r.field("hitsound", hitsound);
}

void RayCastDamageObject::start() { lineLength = startLineLength; }

void RayCastDamageObject::fixedUpdate() {
  const float step = Component::time().fixedDeltaTime();
  totalTime += step;
  // The clock includes the delay: with startDelay 1 and boundTime 3 the beam is live for 2
  // seconds.
  if (totalTime < startDelay || totalTime >= boundTime) return;
  lengthen(step);
  const RaycastHit2D hit =
      HazardRay::cast(engine(), transform().position().xy(), HazardAxes::forward(transform()), lineLength);
  if (!hit || !hitEffect || hitEffect->isPlaying()) return;
  // The effect goes to the collider's own position, not to the point where the ray met it.
  hitEffect->transform().setPosition(hit.collider->transform().position());
  hitEffect->play();
  if (hitsound) {
    hitsound->stop();
    hitsound->play();
  }
  if (PlayerDamageTrigger* box = HazardRay::hurtBox(hit)) hitByRay(*box);
}

}  // namespace tf
