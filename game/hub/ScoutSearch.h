#pragma once
// A scouting search of the profile, "counter-map-bait-bait...", and its resolution: the map's
// scouting table, raised by the baits, drawn in groups into hunt codes (map + 10 x local hunt).
// A group draws whole passes over its rows until it has enough candidates; a table whose rows
// never come up stops after a bounded number of passes and the group gives what it has.
#include "game/data/ScoutInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {

class Assets;
class Random;

class ScoutSearch {
 public:
  static constexpr int kMaxPasses = 1000;

  int counter = 0;  // scout type x 10 + hunts still to play
  int map = 0;
  std::vector<int> baits;

  // None, logged, for a text that is not such a search.
  static std::optional<ScoutSearch> parse(const std::string& text);
  // A new search: "11-", "22-" or "33-" followed by the map, then "-" and each bait.
  static std::string text(int scoutType, int map, const std::vector<int>& baits);

  int scoutType() const { return counter / 10; }
  bool finished() const { return counter % 10 == 0; }

  // The table's chances with this search's baits applied.
  std::vector<ScoutInfo> baited(std::vector<ScoutInfo> table) const;
  // Adds the hunt codes this search finds to `found`, none twice.
  void resolve(const std::vector<ScoutInfo>& table, Random& random, std::vector<int>& found) const;
  // Every search against its map's table, loaded afresh for each.
  static std::vector<int> resolveAll(const std::vector<ScoutSearch>& searches, Assets& assets, Random& random);

 private:
  float chanceOf(const ScoutInfo& row) const;
  void drawGroup(const std::vector<ScoutInfo>& table, const std::vector<std::string>& types, int n, Random& random,
                 std::vector<int>& found) const;
};

}  // namespace tf
