/*
 * Looks for each spawn entry's prefabName as a .prefab file under the asset root and collects the
 * names that have none.
 */
#include "game/data/MonsterTemplates.h"

#include "engine/assets/Assets.h"

#include <algorithm>
#include <filesystem>

namespace tf::MonsterTemplates {

std::vector<std::string> missing(const Assets& assets, const std::vector<HuntMonsterInfo>& spawnList) {
  std::vector<std::string> names;
  for (const HuntMonsterInfo& m : spawnList) {
    if (std::filesystem::exists(assets.root() / (m.prefabName + ".prefab"))) continue;
    // Searching the result keeps the list's order while dropping repeats: a, b, a, all missing,
    // gives a, b.
    if (std::find(names.begin(), names.end(), m.prefabName) == names.end()) names.push_back(m.prefabName);
  }
  return names;
}

}  // namespace tf::MonsterTemplates
