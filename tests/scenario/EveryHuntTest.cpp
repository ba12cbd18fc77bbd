// The check over the hunt files: every hunt starts from the command line's hunt start and the
// hunter bot plays it for a minute, headless, without being refused and with no error logged.
#include "app/hunt/HuntLaunch.h"
#include "app/hunt/HuntRunner.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "game/data/CataloguePaths.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tf::test {
namespace {

class EveryHunt : public ::testing::TestWithParam<int> {};

TEST_P(EveryHunt, TheBotPlaysEachHuntForAMinuteAndNothingIsLoggedAsAnError) {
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
    o.autoplay = true;
    o.seed = 1;
    o.maxSeconds = 60;
    o.profileDir = scenarioFolder("every-" + std::to_string(map) + "-" + std::to_string(hunt));
    log::LogCapture capture;
    const auto r = app::HuntRunner::run(o);
    EXPECT_EQ(r.error, "") << "hunt " << map << ":" << hunt;
    // A minute of play, or a result before it.
    EXPECT_TRUE(r.seconds >= 60 || r.result == "won" || r.result == "failed")
        << "hunt " << map << ":" << hunt << " " << r.toJson();
    for (const log::Entry& entry : capture.entries())
      EXPECT_LT(entry.level, log::Level::Error) << "hunt " << map << ":" << hunt << ": " << entry.text;
    ++played;
  }
  EXPECT_GT(played, 0);  // none found means the check looked nowhere
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryHunt, ::testing::Range(1, 9));

}  // namespace
}  // namespace tf::test
