/*
 * Builds one monster list from two catalogue files, loading each in turn.
 */
#include "game/data/Catalogue.h"

#include "game/data/CataloguePaths.h"

namespace tf {

std::vector<HuntMonsterInfo> Catalogue::huntMonsters(Assets& assets, int map, int hunt) {
  std::vector<HuntMonsterInfo> out;
  for (const std::string& path : {CataloguePaths::huntMonsters(map, hunt), CataloguePaths::mapCommonMonsters(map)}) {
    const auto records = load<HuntMonsterInfo>(assets, path);
    // Record 0 is the header, so copying starts at the second. The check keeps begin() + 1 valid
    // for an empty file.
    if (!records.empty()) out.insert(out.end(), records.begin() + 1, records.end());
  }
  return out;
}

}  // namespace tf
