#pragma once
// The whole-game bot in the scouting menu: opening it takes every hunt a finished search found
// (the take control of each box in the hunt info panel), then, with no base search pending and
// money above a reserve, it sends a base scout to the forest with up to three baits it owns,
// those that draw what the goal lacks first.
#include "app/play/HubTask.h"

#include <array>
#include <set>

namespace tf {
class PlayerState;
}

namespace tf::app {

class ScoutTask final : public HubTask {
 public:
  static constexpr int kScoutMenu = 6;
  static constexpr int kMap = 1, kBaseScout = 1;

  const char* name() const override { return "scouting"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  enum class Stage { Open, Found, Map, Type, Bait, Chooser, Send, Close };
  void next(Stage s);
  // Of the baits owned and not yet in a slot, the one drawing most of the goal's monsters.
  static int bestBait(const BotContext& c, const PlayerState& p, const std::array<int, 3>& slots);

  Stage stage_ = Stage::Open;
  int tries_ = 0;
  int bait_ = -1;
  int slotTried_ = -1;  // the last slot a bait was chosen for
  std::size_t searchesBefore_ = 0;
  std::set<int> tapped_, counted_;  // hunt codes whose take was tapped on this visit, and those seen taken
};

}  // namespace tf::app
