#pragma once
// The profile's list of the hunts taken on a map (local hunt indices), for maps 1-7.
#include "game/player/PlayerState.h"

#include <vector>

namespace tf {

namespace AvailableHunts {

// Null for a map outside 1-7.
inline std::vector<int>* of(PlayerState& player, int map) {
  switch (map) {
    case 1: return &player.map1AvaHunt;
    case 2: return &player.map2AvaHunt;
    case 3: return &player.map3AvaHunt;
    case 4: return &player.map4AvaHunt;
    case 5: return &player.map5AvaHunt;
    case 6: return &player.map6AvaHunt;
    case 7: return &player.map7AvaHunt;
    default: return nullptr;
  }
}

}  // namespace AvailableHunts
}  // namespace tf
