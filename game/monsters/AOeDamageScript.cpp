/*
 * Opens a damage collider for a limited time after a delay, each time the object is enabled, and
 * plays an effect where something enters the trigger.
 */
#include "game/monsters/AOeDamageScript.h"

#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace tf {

void AOeDamageScript::reflect(Reflector& r) {
  r.field("destroyAfterDamage", destroyAfterDamage);
  r.field("damageTime", damageTime);
  r.field("delayTime", delayTime);
  r.field("damageBox", damageBox);
  r.field("effect", effect);
}

void AOeDamageScript::onEnable() {
  // Enabling again restarts the delay, so an older window cannot close the new one early.
  if (damageroutine.valid()) stopRoutine(damageroutine);
  damageroutine = startRoutine(window());
}

Routine AOeDamageScript::window() {
  co_await seconds(delayTime);
  if (damageBox) damageBox->setEnabled(true);
  co_await seconds(damageTime);
  if (damageBox) damageBox->setEnabled(false);
  damageroutine = {};
  if (destroyAfterDamage) scene().destroy(gameObject());
}

void AOeDamageScript::onTriggerEnter2D(Collider2D& other) {
  // An effect still playing is left where it is.
  if (!effect || effect->isPlaying()) return;
  effect->transform().setPosition(other.transform().position());
  effect->play();
}

}  // namespace tf
