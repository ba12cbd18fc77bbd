/*
 * Lights up sprites for a moment after a hit. The first flash collects the sprites, each flash
 * restarts the clock at its peak, and update fades the amount to 0.
 */
#include "game/monsters/HitFlash.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/player/PositionConstraint.h"

namespace tf {

void HitFlash::gather() {
  gathered_ = true;
  GameObject* part = gameObject().parent() ? gameObject().parent() : &gameObject();
  // Sprites with a PositionConstraint are left out.
  for (SpriteRenderer* r : part->getComponentsInChildren<SpriteRenderer>(true))
    if (!r->gameObject().getComponent<PositionConstraint>()) renderers_.emplace_back(r);
}

void HitFlash::flash(bool critical) {
  if (!gathered_) gather();
  length_ = critical ? kCriticalLength : kLength;
  peak_ = critical ? 1.0f : kStrength;
  remaining_ = length_;
  apply(peak_);
}

void HitFlash::update() {
  if (remaining_ <= 0) return;
  remaining_ -= time().deltaTime();
  const float half = length_ / 2;
  // With length 0.25 and peak 1, 0.05 seconds left gives 0.05 / 0.125 = 0.4. The step that passes
  // zero applies 0 once, then update returns early.
  apply(remaining_ > half ? peak_ : remaining_ > 0 ? peak_ * remaining_ / half : 0);
}

void HitFlash::apply(float amount) {
  for (const Ref<SpriteRenderer>& r : renderers_)
    if (r) r->setFlash(amount);
}

}  // namespace tf
