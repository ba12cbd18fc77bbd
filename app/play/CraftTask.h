#pragma once
// The whole-game bot in the crafting menu: in the armour list and then the bow list it taps the
// craft control of every card whose requirements the card shows as met, crafting new gear and
// upgrading what it owns, and scrolls the carousel on for more.
#include "app/play/HubTask.h"

#include <optional>
#include <set>

namespace tf {
class GameObject;
class craftUI;
}  // namespace tf

namespace tf::app {

class CraftTask final : public HubTask {
 public:
  static constexpr int kCraftMenu = 4;

  const char* name() const override { return "crafting"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  enum class Stage { Open, Armor, Bow, Close };
  // `menu` is the crafting menu's panel, which holds the list buttons.
  Step craftIn(BotContext& c, GameObject& menu, craftUI& panel, int type);
  // Whether the craft pressed last went through: the profile owns what it makes.
  void confirm(BotContext& c);
  void next(Stage s);

  Stage stage_ = Stage::Open;
  int tries_ = 0, scrolls_ = 0, listShown_ = 0;
  std::set<int> pressed_;  // crafts already pressed on this visit, by code and list
  std::optional<CraftEntry> pending_;
};

}  // namespace tf::app
