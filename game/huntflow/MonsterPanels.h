#pragma once
// The hunt HUD's monster hit-point panels along the top of the screen and the floating damage
// numbers that shake them. A panel keeps its index for the whole hunt: closing one hides it
// and slides the later ones over, but it stays in the lists. The routines run on the manager.
#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace tf {

class GameObject;
class Sprite;
class UiManager;

class MonsterPanels {
 public:
  static int create(UiManager& ui, std::shared_ptr<const Sprite> enemy, bool boss);
  // Where a new panel goes: from the right edge, left of every panel still shown.
  static float nextX(const UiManager& ui, float aspect);
  static void setHp(UiManager& ui, int index, float ratio);
  static void damage(UiManager& ui, Vec2 position, int text, int index, float ratio);
  static void close(UiManager& ui, int index);
  static void clear(UiManager& ui);

 private:
  static Routine grow(UiManager& ui, Ref<GameObject> panel, float target);
  static Routine number(UiManager& ui, Ref<GameObject> number, int index, float ratio);
  static Routine closing(UiManager& ui, int index);
};

}  // namespace tf
