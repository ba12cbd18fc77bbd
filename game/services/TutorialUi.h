#pragma once
// The in-hunt tutorial's interface: three message boxes that are placed and grow in and out,
// the demonstration panel with its two phones, the instruction panel, pointing hands, the
// targets it makes on the training ground and the next control. Its class-wide values are what
// the training targets count into and what keeps the next control from double presses.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Animator;
class Prefab;
class RectTransform;
class Transform;

class TutorialUi : public Component {
 public:
  // Class-wide values of one running game; they keep their values between tutorials.
  struct Shared {
    bool abletoClicke = true;     // the next control is accepted
    int numberTargetReached = 0;  // attack targets hit, only ever increased
  };
  static Shared& shared(Engine& engine);

  // Set in the scene.
  std::vector<Ref<RectTransform>> uiBoxes;  // 0-2 message boxes, 3 the demonstrations, 4 the instruction
  std::shared_ptr<const Prefab> MovementTarget1, attackTarget1;
  Ref<Animator> device1, device2;  // the two demonstration phones
  std::vector<Ref<Transform>> hands;

  // Run time.
  std::array<int, 4> screenPos{};  // 0, W/4, W/2, 3W/4 in screen pixels
  int tutorialTrack = 0;           // which demonstration is shown

  void reflect(Reflector& r) override;
  void awake() override;

  // Shows box indexBox and returns its text. Boxes 0-2 are also placed at screen position
  // indexpos (at height height2 when above 0, else mid-screen), sized, and grown in; with a stay
  // time above 0 they shrink away after it.
  GameObject* SetBoxMessage(int indexBox, int indexpos, float width, float height, float stayTime, float height2);
  Routine boxAppear(Ref<RectTransform> box, float stayTime);
  void messageDisapper(int indexBox);
  void handAppear(int index, const std::string& state, float height, float width);
  void handDisappear(int index);
  // 1 the movement target, 2 the attack target; any other index makes nothing.
  GameObject* createTarget(int index, GameObject& parentOfTarget, Vec3 pos);
  // The next control; presses less than a second apart are ignored after the first.
  void nextTutorialMessage();
  Routine recoverclick();

 private:
  RectTransform* box(int index) const;
  Vec3 worldAt(float x, float y) const;  // screen pixels to the interface's plane
};

}  // namespace tf
