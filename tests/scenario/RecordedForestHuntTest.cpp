// A first forest hunt recorded by the hunter bot and kept with the tests: the same seed and
// fingers must still play it to the same states, kills and result, whatever the code around
// them becomes.
#include "app/hunt/HuntRunner.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tf::test {
namespace {

const std::string kRecording = std::string(TF_FIXTURE_DIR) + "/scenario/FirstForestHunt";

std::map<int, int> keyed(const nlohmann::json& j) {
  std::map<int, int> out;
  for (const auto& [k, v] : j.items()) out[std::stoi(k)] = v.get<int>();
  return out;
}

TEST(RecordedForestHunt, ReplaysWithTheRecordedStatesKillsAndResult) {
  const nlohmann::json expected = nlohmann::json::parse(std::ifstream(kRecording + ".result.json"));
  app::HuntRunOptions o;
  o.assets = TF_ASSET_DIR;
  o.hunt = {1, 1};
  o.seed = 3;
  o.script = kRecording + ".timeline.json";
  o.maxSeconds = 240;
  o.hashEvery = 60;
  o.profileDir = scenarioFolder("recorded-forest");
  const auto r = app::HuntRunner::run(o);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.result, expected.at("result").get<std::string>());
  EXPECT_EQ(r.hashes, expected.at("hashes").get<std::vector<std::uint64_t>>());
  EXPECT_EQ(r.kills, keyed(expected.at("kills")));
  EXPECT_EQ(r.materialsGained, keyed(expected.at("materialsGained")));
  EXPECT_EQ(r.moneyGained, expected.at("moneyGained").get<int>());
  EXPECT_EQ(r.materialOwned, keyed(expected.at("materialOwned")));
  EXPECT_EQ(r.wentHome, expected.at("wentHome").get<bool>());
  EXPECT_NEAR(r.seconds, expected.at("seconds").get<double>(), 1e-6);
}

}  // namespace
}  // namespace tf::test
