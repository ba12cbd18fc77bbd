#pragma once
// The whole-game bot at the hunt board: it takes one playable hunt from the story list and one
// from the daily list that it has not taken yet, with each box's take control, so that they
// stand on their maps; of a list it takes the first in the goal's order.
#include "app/play/HubTask.h"

#include <set>
#include <utility>

namespace tf {
class Huntinfo;
}

namespace tf::app {

class BoardTask final : public HubTask {
 public:
  static constexpr int kBoardMenu = 7;

  const char* name() const override { return "hunt board"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  enum class Stage { Open, Story, ShowDaily, Daily, Close };
  // A tap on the take control of a box with a playable hunt not yet taken; Done when none.
  Step take(BotContext& c, const char* list);

  Stage stage_ = Stage::Open;
  int tries_ = 0;
  std::set<std::pair<int, int>> unplayable_;  // said once
};

}  // namespace tf::app
