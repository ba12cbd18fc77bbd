/*
 * Pops a list of objects into view from a single routine, hiding them all at zero scale first. A
 * new reveal stops the running one, so two routines never drive the scales together.
 */
#include "game/huntflow/RewardReveal.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"

namespace tf {

void RewardReveal::reflect(Reflector& r) { r.field("popSound", popSound); }

void RewardReveal::reveal(std::vector<Ref<GameObject>> items) {
  if (revealing_) stopRoutine(current_);
  for (const Ref<GameObject>& item : items)
    if (item) item->transform().setLocalScale({0, 0, 1});
  revealing_ = true;
  current_ = startRoutine(popInTurn(std::move(items)));
}

Routine RewardReveal::popInTurn(std::vector<Ref<GameObject>> items) {
  for (const Ref<GameObject>& item : items) {
    co_await seconds(kGap);
    if (!item) continue;
    if (popSound) {
      popSound->stop();
      popSound->play();
    }
    // A little past full size and back, so each one lands with a bump.
    for (float t = 0; item && t < kGrow; t += time().deltaTime()) {
      const float k = t / kGrow;
      // Climbs to 1.15 over the first 70% of the time, then eases back: k = 0.85 gives 1.15 - 0.15
      // * 0.5 = 1.075. The exact 1 is set after the loop.
      const float s = k < 0.7f ? 1.15f * k / 0.7f : 1.15f - 0.15f * (k - 0.7f) / 0.3f;
      item->transform().setLocalScale({s, s, 1});
      co_await nextFrame();
    }
    if (item) item->transform().setLocalScale({1, 1, 1});
  }
  revealing_ = false;
}

}  // namespace tf
