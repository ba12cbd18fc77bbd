/*
 * Shifts each child piece by whole spans so that it stays within half a span of the main camera.
 */
#include "game/monsters/SceneryRepeat.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace tf {

void SceneryRepeat::reflect(Reflector& r) { r.field("span", span); }

float SceneryRepeat::wrap(float x, float centre, float span) {
  if (span <= 0) return x;
  const float offset = x - (centre - span / 2);
  // Floor also handles pieces left of the band: with centre 100, span 60 and x 65, offset is -5,
  // the floor gives -1 and x becomes 125.
  return x - std::floor(offset / span) * span;
}

void SceneryRepeat::lateUpdate() {
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  const float cx = cam->transform().position().x;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    Transform& t = gameObject().child(i)->transform();
    const Vec3 p = t.position();
    const float x = wrap(p.x, cx, span);
    if (x != p.x) t.setPosition({x, p.y, p.z});
  }
}

}  // namespace tf
