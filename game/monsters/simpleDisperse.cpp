/*
 * Answers a cue by instantiating the listed templates in order, all at one point worked out before
 * the loop.
 */
#include "game/monsters/simpleDisperse.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

namespace tf {

void simpleDisperse::reflect(Reflector& r) {
  r.field("dispersedBullet", dispersedBullet);
  r.field("numberToDispserse", numberToDispserse);
  r.field("offset", offset);
  r.cue("disperse", &simpleDisperse::disperse);
}

void simpleDisperse::disperse() {
  const Vec3 at = transform().position() + offset;
  for (int i = 0; i < numberToDispserse; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The first gap ends the whole call: with 3 templates for 5 pieces, 0 to 2 are made, then
    // index 3 logs the error. An empty slot does the same.
    if (k >= dispersedBullet.size() || !dispersedBullet[k]) {
      log::error("simpleDisperse on '{}' has {} templates for {} pieces", gameObject().name(), dispersedBullet.size(),
                 numberToDispserse);
      return;
    }
    GameObject& go = dispersedBullet[k]->instantiate(scene());
    go.transform().setPosition(at);
  }
}

}  // namespace tf
