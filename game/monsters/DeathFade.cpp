#include "game/monsters/DeathFade.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace tf {

void DeathFade::start() {
  animator_ = gameObject().getComponentInChildren<Animator>(true);
  for (SpriteRenderer* r : gameObject().getComponentsInChildren<SpriteRenderer>(true))
    tinted_.push_back({r, r->color().a});
}

// Follows the death animation where there is one, so a long fall fades as slowly as it falls.
float DeathFade::progress() {
  if (animator_ && animator_->currentStateName() == "Die") return animator_->normalizedTime();
  return elapsed_ / kFallbackLength;
}

void DeathFade::update() {
  elapsed_ += time().deltaTime();
  const float t = progress();
  opacity_ = 1.0f - mathf::clamp((t - kFrom) / (kTo - kFrom), 0.0f, 1.0f);
  // Alpha only: a rage tint may still come and go on the colour.
  for (const Tinted& s : tinted_)
    if (s.renderer) {
      Color c = s.renderer->color();
      c.a = s.alpha * opacity_;
      s.renderer->setColor(c);
    }
}

}  // namespace tf
