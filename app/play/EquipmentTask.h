#pragma once
// The whole-game bot in the equipment menu: it wears the best armour and the best bow it owns
// (by the defence and the arrow damage the catalogues give them at their levels) and fills the
// three item slots from the bag, tapping tiles as a player would, dragging the carousel when
// the tile it wants is not in view.
#include "app/play/HubTask.h"

#include <set>

namespace tf {
class uiItemPanel;
}

namespace tf::app {

class EquipmentTask final : public HubTask {
 public:
  const char* name() const override { return "equipment"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

  // The owned code worth most: armour by defence, bows by arrow damage. -1 for an empty list.
  static int bestArmor(const HomeScreenUi& home, const std::vector<int>& owned);
  static int bestBow(const HomeScreenUi& home, const std::vector<int>& owned);

 private:
  enum class Stage { Open, Armor, Bow, Items, Close };
  Step wear(BotContext& c, uiItemPanel& panel, int type, int best, int worn);
  Step fillSlots(BotContext& c, uiItemPanel& panel);
  // A tap on a list button when the boxes show another list; Waiting when they show `type`.
  Step showList(BotContext& c, uiItemPanel& panel, int type);
  void next(Stage s);

  Stage stage_ = Stage::Open;
  int tries_ = 0;         // presses in the current stage
  std::set<int> tapped_;  // bag entries already tapped, by item code
  int listShown_ = 0;     // the list button pressed last
};

}  // namespace tf::app
