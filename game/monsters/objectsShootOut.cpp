/*
 * Start-up runs one routine that creates the bullets at intervals, waits for the particle effect
 * and destroys its own object.
 */
#include "game/monsters/objectsShootOut.h"

#include "engine/assets/Prefab.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace tf {

void objectsShootOut::reflect(Reflector& r) {
  r.field("bullet", bullet);
  r.field("delay", delay);
  r.field("duration", duration);
  r.field("effect", effect);
}

void objectsShootOut::start() { startRoutine(shoot()); }

Routine objectsShootOut::shoot() {
  // The first bullet comes at once: delay 0.1 and duration 0.25 give three, at 0, 0.1 and 0.2.
  for (float t = 0; t < duration; t += delay) {
    if (bullet) bullet->instantiate(scene(), &gameObject()).transform().setLocalPosition({0, 0, 0});
    co_await seconds(delay);
  }
  co_await until([this] { return !effect || !effect->isPlaying(); });
  scene().destroy(gameObject());
}

}  // namespace tf
