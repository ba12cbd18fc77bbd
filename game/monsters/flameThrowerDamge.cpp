#include "game/monsters/flameThrowerDamge.h"

#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/monsters/HazardAxes.h"
#include "game/monsters/HazardRay.h"
#include "game/player/PlayerDamageTrigger.h"
#include "game/player/PlayerState.h"

namespace tf {

void flameThrowerDamge::reflect(Reflector& r) {
  reflectDamage(r);
  reflectReach(r);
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
  hurt_.clear();
  time = 0;
  lineLength = startLineLength;
  co_await seconds(startDelay);
  while (time < boundTime) {
    // The fixed step, not the frame time: the jet's reach is tuned per physics step.
    lengthen(Component::time().fixedDeltaTime());
    castFrom(transform());
    if (bound1) castFrom(*bound1);
    if (bound2) castFrom(*bound2);
    co_await nextFrame();
  }
  sweep_ = {};
}

void flameThrowerDamge::castFrom(const Transform& from) {
  const RaycastHit2D hit = HazardRay::cast(engine(), from.position().xy(), HazardAxes::forward(from), lineLength);
  PlayerDamageTrigger* box = HazardRay::hurtBox(hit);
  if (!box || !box->player) return;
  GameObject& hunter = box->player->gameObject();
  for (const Ref<GameObject>& h : hurt_)
    if (h == &hunter) return;
  if (hitByRay(*box)) hurt_.emplace_back(&hunter);
}

}  // namespace tf
