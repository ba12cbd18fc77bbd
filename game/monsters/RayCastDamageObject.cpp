#include "game/monsters/RayCastDamageObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/monsters/HazardAxes.h"
#include "game/monsters/HazardRay.h"
#include "game/player/PlayerDamageTrigger.h"

namespace tf {

void RayCastDamageObject::reflect(Reflector& r) {
  r.field("damage", damage);
  r.field("fireDamge", fireDamge);
  r.field("iceDamage", iceDamage);
  r.field("thunderDamage", thunderDamage);
  r.field("posionDamage", posionDamage);
  r.field("acidDamage", acidDamage);
  r.field("darkDamage", darkDamage);
  r.field("stunGudge", stunGudge);
  r.field("posionGudge", posionGudge);
  r.field("damageReactionMode", damageReactionMode);
  r.field("startLineLength", startLineLength);
  r.field("incrementLength", incrementLength);
  r.field("incrementTime", incrementTime);
  r.field("endLineLength", endLineLength);
  r.field("boundTime", boundTime);
  r.field("startDelay", startDelay);
  r.field("hitEffect", hitEffect);
  r.field("hitsound", hitsound);
}

void RayCastDamageObject::start() { lineLength = startLineLength; }

void RayCastDamageObject::fixedUpdate() {
  const float step = Component::time().fixedDeltaTime();
  totalTime += step;
  if (totalTime < startDelay || totalTime >= boundTime) return;
  time += step;
  if (time > incrementTime) lineLength = mathf::clamp(lineLength + incrementLength, 0.0f, endLineLength);
  const RaycastHit2D hit = HazardRay::cast(engine(), transform().position().xy(), HazardAxes::forward(transform()), lineLength);
  if (!hit || !hitEffect || hitEffect->isPlaying()) return;
  hitEffect->transform().setPosition(hit.collider->transform().position());
  hitEffect->play();
  if (hitsound) {
    hitsound->stop();
    hitsound->play();
  }
  if (PlayerDamageTrigger* box = HazardRay::hurtBox(hit))
    box->rayCastHit(damage, fireDamge, iceDamage, thunderDamage, posionDamage, acidDamage, darkDamage, stunGudge,
                    posionGudge, damageReactionMode);
}

}  // namespace tf
