// The check over the hunt files: every hunt whose monsters are all small, big or legendary starts
// from the command line's hunt start and plays, headless, without being refused.
#include "app/hunt/HuntLaunch.h"
#include "app/hunt/HuntRunner.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "game/data/CataloguePaths.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/JsonHelper.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tf::test {
namespace {

// A monster of a class whose templates are all there.
bool built(const std::string& prefab) {
  return prefab.rfind("Monsters/Big/", 0) == 0 || prefab.rfind("Monsters/Small/", 0) == 0 ||
         prefab.rfind("Monsters/Legendary/", 0) == 0;
}

// Every monster the hunt and its map's wanderers name, the description record left out.
bool onlyBuilt(Engine& e, int map, int hunt) {
  for (const std::string& file : {CataloguePaths::huntMonsters(map, hunt), CataloguePaths::mapCommonMonsters(map)}) {
    const auto records = JsonHelper::FromJson<HuntMonsterInfo>(e.assets().load<TextAsset>(file)->text);
    for (std::size_t i = 1; i < records.size(); ++i)
      if (!built(records[i].prefabName)) return false;
  }
  return true;
}

class EveryHunt : public ::testing::TestWithParam<int> {};

TEST_P(EveryHunt, EachHuntOfSmallBigAndLegendaryMonstersIsPlayed) {
  const int map = GetParam();
  EngineConfig c;
  c.assetRoot = TF_ASSET_DIR;
  Engine e(c);
  int played = 0;
  for (int hunt = 1; std::filesystem::exists(e.assets().root() / (CataloguePaths::huntMonsters(map, hunt) + ".json"));
       ++hunt) {
    if (!onlyBuilt(e, map, hunt)) continue;
    app::HuntRunOptions o;
    o.assets = TF_ASSET_DIR;
    o.hunt = {map, hunt};
    o.maxSeconds = 5;
    o.profileDir = scenarioFolder("every-" + std::to_string(map) + "-" + std::to_string(hunt));
    const auto r = app::HuntRunner::run(o);
    EXPECT_EQ(r.error, "") << "hunt " << map << ":" << hunt;
    EXPECT_GT(r.seconds, 0) << "hunt " << map << ":" << hunt;
    ++played;
  }
  EXPECT_GT(played, 0);  // every map has such hunts; none found means the check looked nowhere
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryHunt, ::testing::Range(1, 9));

}  // namespace
}  // namespace tf::test
