/*
 * Shows and hides two tracker portraits, one on each side, by growing and shrinking their scale in
 * routines run on `ui_`. tL and tR mark a side as taken from appear until its shrink has finished,
 * so a second portrait cannot replace one still on view.
 */
#include "game/huntflow/HuntTrackers.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/huntflow/UiManager.h"

#include <limits>

namespace tf {
namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
}

void HuntTrackers::reflect(Reflector& r) {
  r.field("trackerL", trackerL);
  r.field("trackerRight", trackerRight);
}

// Returns 0 for the right side and 1 for the left, the same numbers disappear takes. If the side
// is taken or has no tracker, the caller's `index` comes back unchanged.
int HuntTrackers::appear(std::shared_ptr<const Sprite> monsterTracked, bool side, int index) {
  bool& busy = side ? tR : tL;
  const Ref<GameObject>& tracker = side ? trackerRight : trackerL;
  if (busy || !tracker) return index;
  if (GameObject* portrait = tracker->child(0))
    if (auto* image = portrait->getComponent<Image>()) image->setSprite(std::move(monsterTracked));
  tracker->setActive(true);
  busy = true;
  ui_.startRoutine(grow(tracker, side ? 0.2f : -0.2f));
  return side ? 0 : 1;
}

void HuntTrackers::disappear(int side) {
  if (side != 0 && side != 1) return;
  const bool right = side == 0;
  ui_.startRoutine(shrink(right ? trackerRight : trackerL, right));
}

void HuntTrackers::clear() {
  for (const Ref<GameObject>& tracker : {trackerRight, trackerL})
    if (tracker) {
      tracker->transform().setLocalScale({0, 0, 0});
      tracker->setActive(false);
    }
  tL = false;
  tR = false;
}

Routine HuntTrackers::grow(Ref<GameObject> tracker, float x) {
  const Vec3 target{x, 0.2f, 0.2f};
  Vec3 velocity;
  // Tests y because x is negative on the left side. smoothDamp slows down near its target, so the
  // loop ends at 0.18 and the exact scale is set afterwards.
  while (tracker && tracker->transform().localScale().y < 0.18f) {
    Transform& t = tracker->transform();
    t.setLocalScale(mathf::smoothDamp(t.localScale(), target, velocity, 0.2f, kNoSpeedLimit, ui_.time().deltaTime()));
    co_await nextFrame();
  }
  if (tracker) tracker->transform().setLocalScale(target);
}

// The side is released only at the end, once the tracker is hidden, so appear refuses it while it
// is still shrinking.
Routine HuntTrackers::shrink(Ref<GameObject> tracker, bool right) {
  Vec3 velocity;
  while (tracker && tracker->transform().localScale().y > 0.02f) {
    Transform& t = tracker->transform();
    t.setLocalScale(
        mathf::smoothDamp(t.localScale(), {0, 0, 0}, velocity, 0.2f, kNoSpeedLimit, ui_.time().deltaTime()));
    co_await nextFrame();
  }
  if (tracker) {
    tracker->transform().setLocalScale({0, 0, 0});
    tracker->setActive(false);
  }
  (right ? tR : tL) = false;
}

}  // namespace tf
