/*
 * Watches the behaviour's inRage flag and, when it changes, recolours the body's sprites and
 * switches the aura.
 */
#include "game/monsters/RageLook.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/MonsterBehaviour.h"

namespace tf {

void RageLook::reflect(Reflector& r) {
  r.field("behaviour", behaviour);
  r.field("body", body);
  r.field("aura", aura);
  r.field("tint", tint);
}

void RageLook::start() {
  if (!body) return;
  for (SpriteRenderer* s : body->gameObject().getComponentsInChildren<SpriteRenderer>(true)) {
    // The two lists run in step: colours_[i] belongs to sprites_[i].
    sprites_.push_back(s);
    colours_.push_back(s->color());
  }
}

void RageLook::update() {
  const bool on = behaviour && behaviour->inRage;
  if (on == showing_) return;
  showing_ = on;
  // The tint multiplies the stored colour, not the current one, so repeated rages don't darken the
  // sprites further.
  for (std::size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i]) sprites_[i]->setColor(on ? colours_[i] * tint : colours_[i]);
  if (aura) {
    if (on)
      aura->play();
    else
      aura->stop();
  }
}

}  // namespace tf
