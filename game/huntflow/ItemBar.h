#pragma once
// The hunt HUD's item bar: three slot buttons for the equipped consumables. Each slot's child 0
// is the item icon and child 1 holds the count text as its child 0. Items are taken from the
// equipped slots only; the bag is not touched.
#include "engine/routine/Routine.h"

namespace tf {

class UiManager;

class ItemBar {
 public:
  // Refreshes the slots and opens the bar if closed, closes it if open.
  static void toggle(UiManager& ui);
  static void use(UiManager& ui, int index);
  static void refresh(UiManager& ui);

 private:
  static Routine animate(UiManager& ui, bool open);
};

}  // namespace tf
