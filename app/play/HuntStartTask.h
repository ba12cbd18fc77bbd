#pragma once
// The whole-game bot's way into a hunt: it picks a hunt the player has taken on a map (one whose
// monsters all have templates; the others it skips, saying which) in the goal's order, a lost story
// hunt taken again coming first after a few other hunts, opens the map, taps the map's marker,
// finds the hunt's box in the hunt info panel and taps its start-alone control,
// or, for a lobby, the control that puts the hunt into the lobby.
#include "app/play/HubTask.h"

#include <random>
#include <set>
#include <utility>

namespace tf::app {

class HuntStartTask final : public HubTask {
 public:
  explicit HuntStartTask(std::uint64_t seed, bool toLobby = false) : random_(seed), toLobby_(toLobby) {}
  const char* name() const override { return "hunt start"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  enum class Stage { Choose, OpenMap, Marker, Box, Leave };
  // A taken hunt that can be played, picked at random; nothing when there is none.
  std::optional<std::pair<int, int>> choose(BotContext& c);
  Step leave(BotContext& c, const std::string& why);

  std::mt19937_64 random_;
  bool toLobby_;
  Stage stage_ = Stage::Choose;
  std::pair<int, int> hunt_{0, 0};
  int tries_ = 0;
  std::set<std::pair<int, int>> unplayable_;  // said once
  std::set<std::pair<int, int>> notShown_;    // left out of the hunt info panel until the next hunt
  bool saidNothingTaken_ = false;
};

}  // namespace tf::app
