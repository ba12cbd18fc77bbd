#pragma once
// Which monsters of a hunt's spawn list have no template among the assets yet: such a hunt
// cannot be played, since its targets would never appear.
#include "game/data/HuntMonsterInfo.h"

#include <string>
#include <vector>

namespace tf {

class Assets;

namespace MonsterTemplates {

// Each missing template's path once, in the order of the list.
std::vector<std::string> missing(const Assets& assets, const std::vector<HuntMonsterInfo>& spawnList);

}  // namespace MonsterTemplates
}  // namespace tf
