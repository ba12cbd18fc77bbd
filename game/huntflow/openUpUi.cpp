/*
 * Runs a banner's whole showing as one routine, started whenever the object is enabled, and hands
 * over to the menu at its end.
 */
#include "game/huntflow/openUpUi.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "game/huntflow/IngameMenu.h"

#include <limits>

namespace tf {
namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
}

openUpUi::openUpUi() = default;
openUpUi::~openUpUi() = default;

void openUpUi::reflect(Reflector& r) {
  r.field("menu", menu);
  r.field("mode", mode);
}

void openUpUi::onEnable() { startRoutine(open()); }

Routine openUpUi::open() {
  Transform& t = transform();
  t.setLocalScale({0, 0, 0});
  Vec3 velocity;
  for (float held = 0; held < 1.5f; held += time().deltaTime()) {
    t.setLocalScale(mathf::smoothDamp(t.localScale(), {1, 1, 1}, velocity, 0.4f, kNoSpeedLimit, time().deltaTime()));
    co_await nextFrame();
  }
  co_await seconds(1);
  float heightVelocity = 0;
  // smoothDamp nears 0 without a sure landing, so the loop stops at 0.01 and the exact 0 is set
  // afterwards. Only the height folds.
  while (t.localScale().y > 0.01f) {
    const Vec3 s = t.localScale();
    t.setLocalScale({s.x, mathf::smoothDamp(s.y, 0.0f, heightVelocity, 0.1f, kNoSpeedLimit, time().deltaTime()), s.z});
    co_await nextFrame();
  }
  t.setLocalScale({t.localScale().x, 0, t.localScale().z});
  if (menu) {
    menu->gameObject().setActive(true);
    menu->setMode(mode);
  }
  // Comes last, since hiding the object ends its routines.
  gameObject().setActive(false);
}

}  // namespace tf
