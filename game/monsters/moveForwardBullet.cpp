/*
 * Each physics step advances a clock and slides the object along its own right axis, until the
 * clock reaches its limit and the object is destroyed.
 */
#include "game/monsters/moveForwardBullet.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace tf {

void moveForwardBullet::reflect(Reflector& r) {
  r.field("speed", speed);
  r.field("timeBeforeDestroy", timeBeforeDestroy);
  r.field("direction", direction);
}

void moveForwardBullet::start() {
  // Detached so that later movement of the parent does not carry it along.
  if (gameObject().parent()) gameObject().setParent(nullptr, true);
}

void moveForwardBullet::fixedUpdate() {
  const float step = Component::time().fixedDeltaTime();
  if (time < timeBeforeDestroy) {
    time += step;
    const Vec2 x = transform().right();
    const float d = (direction ? -speed : speed) * step;
    transform().translate({x.x * d, x.y * d, 0});
  } else if (!gone_) {
    // Keeps a further step from asking for the destruction twice.
    gone_ = true;
    scene().destroy(gameObject());
  }
}

}  // namespace tf
