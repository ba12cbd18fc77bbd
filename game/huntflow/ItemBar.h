#pragma once
// The hunt HUD's item bar: three slot buttons for the equipped consumables. Each slot's child 0
// is the item icon and child 1 holds the count text as its child 0. Items are taken from the
// equipped slots only; the bag is not touched. Its routines run on the game manager.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace tf {

class GameObject;
class Prefab;
class Reflector;
class Sprite;
class UiManager;

class ItemBar {
 public:
  // Set in the scene.
  std::vector<Ref<GameObject>> itemButtons;               // the three slots
  std::vector<std::shared_ptr<const Prefab>> itemPrefab;  // consumable effects by consumable index

  // Run time.
  std::vector<std::shared_ptr<const Sprite>> items;  // consumable icons
  bool itemup = false;
  RoutineHandle itemMovement;

  explicit ItemBar(UiManager& ui) : ui_(ui) {}

  // The asset lists these fields in two runs among the manager's own.
  void reflectSlots(Reflector& r);
  void reflectEffects(Reflector& r);

  void loadIcons();
  // Counts the bar as open, so that the next toggle folds it.
  void markOpen() { itemup = true; }
  // Counts the bar as the slots show it, so that the next toggle is seen.
  void matchShown();
  // Refreshes the slots and opens the bar if closed, closes it if open.
  void toggle();
  void use(int index);

 private:
  void refresh();
  Routine animate(bool open);

  UiManager& ui_;
};

}  // namespace tf
