// The first forest hunt of a big monster, whole, on the headless engine.
#include "app/hunt/HuntRunner.h"
#include "engine/log/LogCapture.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// The Thornhide finds a hunter who never moves, walks up to it and strikes until it falls; every
// cue its animations call and every hazard it makes exists.
TEST(BigHunt, TheThornhideKillsAHunterWhoStandsStillAndNothingIsLoggedAsAnError) {
  log::LogCapture capture;
  app::HuntRunOptions o;
  o.assets = TF_ASSET_DIR;
  o.hunt = {1, 8};
  o.seed = 2;
  o.autoplay = false;
  o.maxSeconds = 300;
  o.profileDir = scenarioFolder("thornhide-still");
  const auto r = app::HuntRunner::run(o);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.result, "failed") << r.toJson();
  EXPECT_TRUE(r.kills.empty());
  for (const log::Entry& e : capture.entries()) EXPECT_LT(e.level, log::Level::Error) << e.text;
}

}  // namespace
}  // namespace tf::test
