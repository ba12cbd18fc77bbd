#pragma once
// The two off-screen trackers of the hunt HUD that point at hunt targets outside the view:
// slot 0 on the right, slot 1 on the left (drawn mirrored). One monster per side at a time.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace tf {

class GameObject;
class Sprite;
class UiManager;

class HuntTrackers {
 public:
  static int appear(UiManager& ui, std::shared_ptr<const Sprite> monsterTracked, bool side, int index);
  static void disappear(UiManager& ui, int side);

 private:
  static Routine grow(UiManager& ui, Ref<GameObject> tracker, float x);
  static Routine shrink(UiManager& ui, Ref<GameObject> tracker, bool right);
};

}  // namespace tf
