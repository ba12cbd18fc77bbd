// The check over the hunt files: every hunt starts from the command line's hunt start and plays,
// headless, without being refused.
#include "app/hunt/HuntLaunch.h"
#include "app/hunt/HuntRunner.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "game/data/CataloguePaths.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tf::test {
namespace {

class EveryHunt : public ::testing::TestWithParam<int> {};

TEST_P(EveryHunt, EachHuntIsPlayed) {
  const int map = GetParam();
  EngineConfig c;
  c.assetRoot = TF_ASSET_DIR;
  Engine e(c);
  int played = 0;
  for (int hunt = 1; std::filesystem::exists(e.assets().root() / (CataloguePaths::huntMonsters(map, hunt) + ".json"));
       ++hunt) {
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
  EXPECT_GT(played, 0);  // none found means the check looked nowhere
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryHunt, ::testing::Range(1, 9));

}  // namespace
}  // namespace tf::test
