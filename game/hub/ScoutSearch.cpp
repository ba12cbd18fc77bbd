/*
 * Turns scouting search texts into hunt codes. resolveAll() loads the map's table for each search,
 * and resolve() raises a copy of its chances through baited() and passes the rows to drawGroup()
 * once per group of the scout type. The searches append to one shared list, so a code found by an
 * earlier search is not added again by a later one.
 */
#include "game/hub/ScoutSearch.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "game/data/Catalogue.h"
#include "game/data/TextParts.h"

#include <algorithm>

namespace tf {
namespace {
struct Group {
  std::vector<std::string> types;
  int hunts;
};
// Type 2, for example, draws up to 1 + 3 + 1 = 5 hunts; a type other than 2 or 3 gets the base
// groups.
const std::vector<Group>& groupsOf(int scoutType) {
  static const std::vector<Group> base{{{"Small"}, 1}, {{"Small", "Mid"}, 2}, {{"Mid", "Big"}, 1}};
  static const std::vector<Group> expert{{{"Small", "Mid"}, 1}, {{"Mid", "Big"}, 3}, {{"Big"}, 1}};
  static const std::vector<Group> master{{{"Small"}, 1}, {{"Big", "Legendary"}, 4}};
  return scoutType == 3 ? master : scoutType == 2 ? expert : base;
}
}  // namespace

// "11-3-2-5" gives counter 11, map 3 and baits 2 and 5; "11-3" is valid too and has no baits.
std::optional<ScoutSearch> ScoutSearch::parse(const std::string& text) {
  const std::vector<std::string> parts = TextParts::splitSkippingEmpty(text, '-');
  ScoutSearch s;
  bool ok = parts.size() >= 2;
  for (std::size_t i = 0; ok && i < parts.size(); ++i) {
    const std::optional<int> n = TextParts::number(parts[i]);
    ok = n.has_value();
    if (!ok) break;
    if (i == 0)
      s.counter = *n;
    else if (i == 1)
      s.map = *n;
    else
      s.baits.push_back(*n);
  }
  ok = ok && s.scoutType() >= 1 && s.scoutType() <= 3 && s.map >= 1 && s.map <= 7;
  if (!ok) {
    log::error("scouting search \"{}\" is not counter-map-baits; it stays as it is", text);
    return std::nullopt;
  }
  return s;
}

std::string ScoutSearch::text(int scoutType, int map, const std::vector<int>& baits) {
  // Multiplying by 11 writes the type into both digits: type 2 gives 22, which is scout type 2
  // with two hunts still to play.
  std::string t = std::to_string(scoutType * 11) + "-" + std::to_string(map);
  for (int b : baits) t += "-" + std::to_string(b);
  return t;
}

std::vector<ScoutInfo> ScoutSearch::baited(std::vector<ScoutInfo> table) const {
  const int t = scoutType();
  // With a base chance of 0.2 and matching baits of 0.1 and then 0.3, a type 1 search ends at 0.6,
  // while types 2 and 3 end at 0.5 because the later match overwrites the earlier. A row that no
  // bait matches keeps the chance from the table.
  for (int b : baits) {
    for (ScoutInfo& row : table) {
      if (row.singleBaitIncrease == "-1") continue;
      for (const std::string& pair : TextParts::splitSkippingEmpty(row.singleBaitIncrease, '|')) {
        const std::size_t dash = pair.find('-');
        const std::optional<int> bait = TextParts::number(pair.substr(0, dash));
        // Tested before dash + 1 is used: npos + 1 wraps to 0, and the bait number itself would be
        // read as the increase.
        if (dash == std::string::npos || !bait) {
          log::error("scouting row {}: bait increase \"{}\" is not bait-increase", row.Monster, pair);
          continue;
        }
        if (*bait != b) continue;
        float increase = 0;
        try {
          increase = std::stof(pair.substr(dash + 1));
        } catch (const std::exception&) {
          log::error("scouting row {}: bait increase \"{}\" is not bait-increase", row.Monster, pair);
          continue;
        }
        // Only the base scout's chance adds up; the higher ones are the base chance plus one bait.
        if (t == 1)
          row.baseChance += increase;
        else if (t == 2)
          row.expertChance = row.baseChance + increase;
        else
          row.masterChance = row.baseChance + increase;
      }
    }
  }
  return table;
}

float ScoutSearch::chanceOf(const ScoutInfo& row) const {
  const int t = scoutType();
  return t == 3 ? row.masterChance : t == 2 ? row.expertChance : row.baseChance;
}

void ScoutSearch::drawGroup(const std::vector<ScoutInfo>& table, const std::vector<std::string>& types, int n,
                            Random& random, std::vector<int>& found) const {
  std::vector<int> candidates;
  // The size is tested between passes, not inside one, so a pass covers the whole table and may
  // collect more than n candidates. Stopping in mid-pass would favour the rows at the top.
  for (int pass = 0; static_cast<int>(candidates.size()) < n; ++pass) {
    if (pass == kMaxPasses) {
      log::warn("scouting map {}: {} passes gave {} of {} candidates; the group gives what it has", map, pass,
                candidates.size(), n);
      break;
    }
    for (const ScoutInfo& row : table) {
      if (std::find(types.begin(), types.end(), row.MonsterType) == types.end()) continue;
      if (!(random.value() < chanceOf(row))) continue;
      std::vector<int> hunts;
      for (const std::string& h : TextParts::splitSkippingEmpty(row.HuntReference, '|'))
        if (const std::optional<int> v = TextParts::number(h)) hunts.push_back(*v);
      if (hunts.empty()) continue;
      // A row that passes its chance adds one of its hunts per pass, so the same hunt can stand
      // among the candidates several times.
      candidates.push_back(hunts[static_cast<std::size_t>(random.range(0, static_cast<int>(hunts.size())))]);
    }
  }
  for (int k = 0; k < n && !candidates.empty(); ++k) {
    const int v = candidates[static_cast<std::size_t>(random.range(0, static_cast<int>(candidates.size())))];
    // Removes a single copy of the value. Another copy can still be drawn, and the check below
    // then drops it, so a group may add fewer than n codes.
    candidates.erase(std::find(candidates.begin(), candidates.end(), v));
    // Map 3 and local hunt 12 give 123; maps run from 1 to 7, so the last digit is the map.
    const int code = map + 10 * v;
    if (std::find(found.begin(), found.end(), code) == found.end()) found.push_back(code);
  }
}

void ScoutSearch::resolve(const std::vector<ScoutInfo>& table, Random& random, std::vector<int>& found) const {
  const std::vector<ScoutInfo> rows = baited(table);
  for (const Group& g : groupsOf(scoutType())) drawGroup(rows, g.types, g.hunts, random, found);
}

std::vector<int> ScoutSearch::resolveAll(const std::vector<ScoutSearch>& searches, Assets& assets, Random& random) {
  std::vector<int> found;
  for (const ScoutSearch& s : searches)
    s.resolve(Catalogue::load<ScoutInfo>(assets, "OtherItems/MAP" + std::to_string(s.map) + "SCOUT"), random, found);
  return found;
}

}  // namespace tf
