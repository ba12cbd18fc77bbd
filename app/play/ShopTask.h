#pragma once
// The whole-game bot in the shop: it keeps a few potions in the bag and, for its scouts, a few of
// the bait that draws what its goal lacks (a cheap one or two without a goal), buying one per tap
// while money stays above a reserve, and takes a promoted item by
// watching the advert to its end and closing the card.
#include "app/play/HubTask.h"

namespace tf {
class GameObject;
class shopUI;
}  // namespace tf

namespace tf::app {

class ShopTask final : public HubTask {
 public:
  static constexpr int kShopMenu = 5;
  static constexpr int kReserve = 500;  // money the bot keeps for crafting and scouts
  static constexpr int kPotion = 6, kPotionsWanted = 5, kBaitsWanted = 2, kGoalBaitsWanted = 3;

  const char* name() const override { return "shop"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  enum class Stage { Open, Potions, Baits, Promotion, Advert, Close };
  // Shows page `page`; Done once it is up and still.
  Step showPage(BotContext& c, GameObject& menu, shopUI& shop, int page);
  // Taps the first reachable tile showing `item` when `want` and money allow.
  Step buy(BotContext& c, shopUI& shop, int type, bool want);
  void next(Stage s);

  Stage stage_ = Stage::Open;
  int tries_ = 0, bought_ = 0;
  int promotionTile_ = -1;
  int bait_ = -1;           // the goal's bait on this visit, -1 for none
  double advertUntil_ = 0;  // game time: an advert not over by then is given up
  int baitsBefore_ = 0, bagBefore_ = 0;
};

}  // namespace tf::app
