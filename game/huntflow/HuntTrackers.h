#pragma once
// The two off-screen trackers of the hunt HUD that point at hunt targets outside the view:
// slot 0 on the right, slot 1 on the left (drawn mirrored). One monster per side at a time.
// The routines run on the game manager.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace tf {

class GameObject;
class Reflector;
class Sprite;
class UiManager;

class HuntTrackers {
 public:
  // Set in the scene.
  Ref<GameObject> trackerL, trackerRight;

  // Run time: whether the left and the right tracker show a monster.
  bool tL = false, tR = false;

  explicit HuntTrackers(UiManager& ui) : ui_(ui) {}

  void reflect(Reflector& r);

  int appear(std::shared_ptr<const Sprite> monsterTracked, bool side, int index);
  void disappear(int side);
  // Both hidden at once, without the shrinking.
  void clear();

 private:
  Routine grow(Ref<GameObject> tracker, float x);
  Routine shrink(Ref<GameObject> tracker, bool right);

  UiManager& ui_;
};

}  // namespace tf
