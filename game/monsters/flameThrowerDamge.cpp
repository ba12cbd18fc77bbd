#include "game/monsters/flameThrowerDamge.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/monsters/HazardAxes.h"
#include "game/monsters/HazardRay.h"
#include "game/player/PlayerDamageTrigger.h"

namespace tf {

void flameThrowerDamge::reflect(Reflector& r) {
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
  r.field("bound1", bound1);
  r.field("bound2", bound2);
  r.cue("startRayCast", &flameThrowerDamge::startRayCast);
}

void flameThrowerDamge::onEnable() { startRayCast(); }

// A new sweep replaces one still running: both would share the jet's length and clock.
void flameThrowerDamge::startRayCast() {
  if (sweep_.valid()) stopRoutine(sweep_);
  sweep_ = startRoutine(sweep());
}

Routine flameThrowerDamge::sweep() {
  time = 0;
  lineLength = startLineLength;
  co_await seconds(startDelay);
  while (time < boundTime) {
    // The fixed step, not the frame time: the jet's reach is tuned per physics step.
    time += Component::time().fixedDeltaTime();
    if (time > incrementTime) lineLength = mathf::clamp(lineLength + incrementLength, 0.0f, endLineLength);
    castFrom(transform());
    if (bound1) castFrom(*bound1);
    if (bound2) castFrom(*bound2);
    co_await nextFrame();
  }
  sweep_ = {};
}

void flameThrowerDamge::castFrom(const Transform& from) {
  const RaycastHit2D hit = HazardRay::cast(engine(), from.position().xy(), HazardAxes::forward(from), lineLength);
  if (PlayerDamageTrigger* box = HazardRay::hurtBox(hit))
    box->rayCastHit(damage, fireDamge, iceDamage, thunderDamage, posionDamage, acidDamage, darkDamage, stunGudge,
                    posionGudge, damageReactionMode);
}

}  // namespace tf
