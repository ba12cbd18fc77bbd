/*
 * Offsets the objects from their recorded local positions by random vectors whose reach grows by
 * 10 units per second, then restores them.
 */
#include "game/hub/RefusalShake.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace tf::RefusalShake {

Routine shake(Engine& engine, std::vector<Ref<Transform>> toShake, float time) {
  std::vector<Vec3> places;
  // A null entry still gets a placeholder, which keeps places[i] matched to toShake[i].
  for (const Ref<Transform>& t : toShake) places.push_back(t ? t->localPosition() : Vec3{});
  float elapsed = 0;
  while (elapsed < time) {
    for (std::size_t i = 0; i < toShake.size(); ++i)
      if (toShake[i]) toShake[i]->setLocalPosition(places[i] + engine.random().insideUnitSphere() * (elapsed * 10));
    elapsed += engine.time().deltaTime();
    co_await nextFrame();
  }
  for (std::size_t i = 0; i < toShake.size(); ++i)
    if (toShake[i]) toShake[i]->setLocalPosition(places[i]);
}

}  // namespace tf::RefusalShake
