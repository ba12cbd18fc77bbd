/*
 * Drives the tutorial's message boxes, pointing hands, targets and the two demonstration devices.
 * SetBoxMessage() places a box and leaves its growth to the routine boxAppear(), which eases the
 * scale frame by frame and may later shrink and hide the box. nextTutorialMessage() moves the
 * demonstration on by one step, raises a flag in progressionManager's shared values and refuses
 * further presses until recoverclick() lets them in again. awake() has to run before a box is
 * placed, since it works out the screen positions.
 */
#include "game/services/TutorialUi.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/progressionManager.h"

#include <cmath>
#include <limits>

namespace tf {
namespace {
constexpr float kBoxSmoothing = 0.3f;
constexpr int kTracks = 5;  // run, roll, jump, aim, and nothing

// The caller keeps velocity between frames and sets it to 0 before a new movement. Infinity leaves
// the speed without a limit.
void easeScale(Transform& t, float target, float& velocity, float dt) {
  const float s =
      mathf::smoothDamp(t.localScale().x, target, velocity, kBoxSmoothing, std::numeric_limits<float>::infinity(), dt);
  t.setLocalScale({s, s, 1});
}
}  // namespace

TutorialUi::Shared& TutorialUi::shared(Engine& engine) { return engine.slot<Shared>(); }

void TutorialUi::reflect(Reflector& r) {
  r.field("uiBoxes", uiBoxes);
  r.field("MovementTarget1", MovementTarget1);
  r.field("attackTarget1", attackTarget1);
  r.field("device1", device1);
  r.field("device2", device2);
  r.field("hands", hands);
  r.cue("nextTutorialMessage", &TutorialUi::nextTutorialMessage);
}

void TutorialUi::awake() {
  // Whole pixels from the width at this moment: 1000 gives 0, 250, 500 and 750. A later change of
  // size is not followed.
  const int w = static_cast<int>(Input::of(engine()).screenSize().x);
  screenPos = {0, w / 4, w / 2, w * 3 / 4};
}

RectTransform* TutorialUi::box(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < uiBoxes.size() ? uiBoxes[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

Vec3 TutorialUi::worldAt(float x, float y) const {
  const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
  // Without a canvas above it, the pixel coordinates are used as they are.
  Vec3 p = canvas ? canvas->screenToWorld({x, y}) : Vec3{x, y, 0};
  p.z = 0;
  return p;
}

GameObject* TutorialUi::SetBoxMessage(int indexBox, int indexpos, float width, float height, float stayTime,
                                      float height2) {
  RectTransform* b = box(indexBox);
  if (!b) {
    log::error("tutorial interface has no message box {}", indexBox);
    return nullptr;
  }
  b->gameObject().setActive(true);
  if (indexBox <= 2) {
    // A position outside 0-3 falls back to the left edge.
    const std::size_t at = indexpos >= 0 && indexpos < 4 ? static_cast<std::size_t>(indexpos) : 0;
    const float y = height2 > 0 ? height2 : std::floor(Input::of(engine()).screenSize().y / 2);
    b->transform().setPosition(worldAt(static_cast<float>(screenPos[at]), y));
    b->setSizeDelta({width, height});
    // boxAppear() grows a box only while its scale is below 0.99, so a box shown before has to
    // start from 0 again or it would appear at full size at once.
    b->transform().setLocalScale({0, 0, 1});
    startRoutine(boxAppear(b, stayTime));
  }
  return b->gameObject().child(0);
}

Routine TutorialUi::boxAppear(Ref<RectTransform> box, float stayTime) {
  float velocity = 0;
  // Easing closes in on its target without a sure landing, so the loop ends at 0.99 and the scale
  // is then set to exactly 1. The box is tested again after each wait because it may have gone
  // meanwhile.
  while (box && box->transform().localScale().x < 0.99f) {
    easeScale(box->transform(), 1, velocity, engine().time().deltaTime());
    co_await nextFrame();
  }
  if (!box) co_return;
  box->transform().setLocalScale({1, 1, 1});
  if (stayTime <= 0) co_return;  // stays until hidden
  co_await seconds(stayTime);
  velocity = 0;
  while (box && box->transform().localScale().x > 0.01f) {
    easeScale(box->transform(), 0, velocity, engine().time().deltaTime());
    co_await nextFrame();
  }
  if (box) box->gameObject().setActive(false);
}

void TutorialUi::messageDisapper(int indexBox) {
  stopAllRoutines();
  if (RectTransform* b = box(indexBox)) b->gameObject().setActive(false);
}

// The parameters come as height, then width; worldAt() takes them the other way round, as x and y.
void TutorialUi::handAppear(int index, const std::string& state, float height, float width) {
  if (index < 0 || static_cast<std::size_t>(index) >= hands.size() || !hands[static_cast<std::size_t>(index)]) return;
  Transform& hand = *hands[static_cast<std::size_t>(index)];
  hand.gameObject().setActive(true);
  if (Animator* animator = hand.gameObject().getComponent<Animator>()) {
    animator->rebind();
    animator->setBool(state, true);
  }
  hand.setPosition(worldAt(width, height));
}

void TutorialUi::handDisappear(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < hands.size() && hands[static_cast<std::size_t>(index)])
    hands[static_cast<std::size_t>(index)]->gameObject().setActive(false);
}

GameObject* TutorialUi::createTarget(int index, GameObject& parentOfTarget, Vec3 pos) {
  // Null stands both for an unknown index and for a prefab that was not set in the scene, so
  // callers have to test the result.
  const std::shared_ptr<const Prefab>& target = index == 1 ? MovementTarget1 : index == 2 ? attackTarget1 : nullptr;
  if (!target) return nullptr;
  GameObject& made = target->instantiate(scene(), &parentOfTarget);
  made.transform().setPosition(pos);
  return &made;
}

void TutorialUi::nextTutorialMessage() {
  Shared& s = shared(engine());
  if (!s.abletoClicke) return;
  // recoverclick() waits a second before it touches the flag, so clearing the flag after starting
  // it is in order.
  startRoutine(recoverclick());
  s.abletoClicke = false;
  // After track 4 comes 0, as (4 + 1) % 5 = 0. A track set to 5 or more from elsewhere just counts
  // on and matches no case below.
  tutorialTrack = tutorialTrack < kTracks ? (tutorialTrack + 1) % kTracks : tutorialTrack + 1;
  log::info("tutorial track {}", tutorialTrack);
  auto set = [](const Ref<Animator>& a, const char* name, bool on) {
    if (a) a->setBool(name, on);
  };
  switch (tutorialTrack) {
    case 0:
      for (const Ref<Animator>& a : {device1, device2})
        if (a) {
          a->rebind();
          a->setBool("ChangeControl2", true);
        }
      break;
    case 1:
      set(device1, "RightRun", false), set(device1, "ChangeControl", true), set(device1, "RightRoll", true);
      set(device2, "LeftRun", false), set(device2, "ChangeControl", true), set(device2, "LeftRoll", true);
      break;
    case 2:
      set(device1, "RightRoll", false), set(device1, "RightJump", true);
      set(device2, "LeftRoll", false), set(device2, "LeftJump", true);
      break;
    case 3:
      set(device1, "RightAim", true);
      set(device2, "LeftAim", true);
      break;
    default: break;
  }
  // Raised on each accepted press, also for a track that changes nothing on the devices.
  progressionManager::shared(engine()).tutorialNext = true;
}

Routine TutorialUi::recoverclick() {
  co_await seconds(1);
  shared(engine()).abletoClicke = true;
}

}  // namespace tf
