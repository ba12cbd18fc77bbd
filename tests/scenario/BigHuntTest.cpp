// The first hunt of each big monster, whole, on the headless engine.
#include "app/hunt/HuntRunner.h"
#include "engine/log/LogCapture.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace tf::test {
namespace {

struct BigHuntCase {
  const char* monster;
  app::HuntChoice hunt;  // the first hunt that targets it alone
};

void PrintTo(const BigHuntCase& c, std::ostream* os) { *os << c.monster; }

struct BigHunt : ::testing::TestWithParam<BigHuntCase> {};

// The monster finds a hunter who never moves, walks or flies up to it and strikes until it falls;
// every cue its animations call and every hazard it makes exists.
TEST_P(BigHunt, ItKillsAHunterWhoStandsStillAndNothingIsLoggedAsAnError) {
  log::LogCapture capture;
  app::HuntRunOptions o;
  o.assets = TF_ASSET_DIR;
  o.hunt = GetParam().hunt;
  o.seed = 2;
  o.autoplay = false;
  o.maxSeconds = 300;
  o.profileDir = scenarioFolder(std::string("still-") + GetParam().monster);
  const auto r = app::HuntRunner::run(o);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.result, "failed") << r.toJson();
  EXPECT_TRUE(r.kills.empty());
  for (const log::Entry& e : capture.entries()) EXPECT_LT(e.level, log::Level::Error) << e.text;
}

INSTANTIATE_TEST_SUITE_P(Roster, BigHunt,
                         ::testing::Values(BigHuntCase{"Thornhide", {1, 8}}, BigHuntCase{"Rootmaw", {1, 11}},
                                           BigHuntCase{"Cragjaw", {2, 4}}, BigHuntCase{"Bogmother", {3, 6}},
                                           BigHuntCase{"Duneback", {4, 3}}, BigHuntCase{"Sunscale", {4, 7}},
                                           BigHuntCase{"Thundercrest", {5, 7}}, BigHuntCase{"Magmaul", {6, 4}},
                                           BigHuntCase{"Glacitusk", {7, 4}}, BigHuntCase{"Hollowwing", {2, 7}},
                                           BigHuntCase{"Pyrewing", {6, 5}}, BigHuntCase{"Whitegale", {7, 5}}),
                         [](const ::testing::TestParamInfo<BigHuntCase>& info) { return info.param.monster; });

}  // namespace
}  // namespace tf::test
