/*
 * Runs two timed scale passes, down to zero and back up, and moves and redraws the boxes between
 * them, while they are too small to see.
 */
#include "game/hub/ListSwitch.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <limits>

namespace tf::ListSwitch {
namespace {
constexpr float kTime = 0.5f, kSmoothing = 0.1f;

Routine scaleTo(Engine& engine, const std::vector<Ref<RectTransform>>& boxes, const std::vector<Vec3>& targets) {
  // smoothDamp keeps its speed here from frame to frame, one entry for each box.
  std::vector<Vec3> speeds(boxes.size(), Vec3{});
  for (float elapsed = 0; elapsed < kTime; elapsed += engine.time().deltaTime()) {
    for (std::size_t b = 0; b < boxes.size() && b < targets.size(); ++b) {
      if (!boxes[b]) continue;
      Transform& t = boxes[b]->transform();
      t.setLocalScale(mathf::smoothDamp(t.localScale(), targets[b], speeds[b], kSmoothing,
                                        std::numeric_limits<float>::infinity(), engine.time().deltaTime()));
    }
    co_await nextFrame();
  }
}
}  // namespace

// The lists are taken by value because the routine outlives the call that starts it.
Routine run(Engine& engine, std::vector<Ref<RectTransform>> boxes, std::vector<Vec3> places, std::vector<Vec3> rest,
            std::function<void()> redraw) {
  co_await scaleTo(engine, boxes, std::vector<Vec3>(boxes.size(), Vec3{}));
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    if (!boxes[b]) continue;
    GameObject& box = boxes[b]->gameObject();
    box.setActive(false);
    if (b < places.size()) box.transform().setLocalPosition(places[b]);
    box.setActive(true);
    // The first pass ends by time and may stop just short of zero.
    box.transform().setLocalScale({0, 0, 0});
  }
  redraw();
  co_await scaleTo(engine, boxes, rest);
  // Damping also ends near its target, so the exact scale is set to keep repeated switches from
  // drifting.
  for (std::size_t b = 0; b < boxes.size() && b < rest.size(); ++b)
    if (boxes[b]) boxes[b]->transform().setLocalScale(rest[b]);
}

}  // namespace tf::ListSwitch
