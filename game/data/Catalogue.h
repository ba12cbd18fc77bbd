#pragma once
// Loading catalogues: read the text asset, parse it, release the asset at once.
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/JsonHelper.h"

#include <string>
#include <vector>

namespace tf {

namespace Catalogue {

template <class T> std::vector<T> load(Assets& assets, const std::string& path) {
  std::vector<T> list;
  {
    auto text = assets.load<TextAsset>(path);
    list = JsonHelper::FromJson<T>(text->text);
  }
  assets.unload(typeid(TextAsset), path);
  return list;
}

// A hunt's monsters: its own file's records, then the map's common ones, headers dropped.
std::vector<HuntMonsterInfo> huntMonsters(Assets& assets, int map, int hunt);

}  // namespace Catalogue
}  // namespace tf
