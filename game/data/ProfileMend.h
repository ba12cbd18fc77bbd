#pragma once
// A profile read from a file may hold, well formed, a value that names nothing the assets have
// (one flipped bit does it): such a value goes back to its new-profile default, logged, so that
// the game starts instead of failing on a missing asset at every start. Owned armour and bows
// and a map's unlocked hunts that name nothing are dropped.
#include "engine/assets/Assets.h"
#include "game/data/PlayerData.h"

namespace tf {

namespace ProfileMend {

void mend(PlayerData& data, const Assets& assets);

}  // namespace ProfileMend
}  // namespace tf
