// Whole hunts on the headless engine, from the hub's hunt start to the result screen and the
// way home: the hunter bot plays through the touch pipeline, or nobody does.
#include "app/hunt/HuntLaunch.h"
#include "app/hunt/HuntRunner.h"
#include "app/hunt/InputRecorder.h"
#include "engine/core/Engine.h"
#include "engine/input/InputTimeline.h"
#include "engine/log/LogCapture.h"
#include "engine/time/DateTime.h"
#include "game/data/ProfileDefaults.h"
#include "tests/game/AssetOverlay.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tf::test {
namespace {

app::HuntRunOptions options(const std::string& name, int map, int hunt, std::uint64_t seed, bool autoplay) {
  app::HuntRunOptions o;
  o.assets = TF_ASSET_DIR;
  o.hunt = {map, hunt};
  o.seed = seed;
  o.autoplay = autoplay;
  o.maxSeconds = 240;
  o.profileDir = scenarioFolder(name + std::to_string(seed));
  return o;
}

class AutoplayWins : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(AutoplayWins, TheFirstForestHuntAndItsRewardsAreInTheSavedProfile) {
  const auto r = app::HuntRunner::run(options("win", 1, 1, GetParam(), true));
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.result, "won") << r.toJson();
  EXPECT_LT(r.seconds, 240);
  EXPECT_GE(r.kills.at(0), 4);  // four Burrowhops (portrait 0) were the target
  EXPECT_TRUE(r.wentHome);      // through the result screen's home control, tapped by the bot
  int drops = 0;
  for (const auto& [m, n] : r.materialsGained) {
    drops += n;
    // A Burrowhop drops Soft Pelt or Sweetroot, a Glidemoth (portrait 2) shot on the way Moth
    // Wing or Glow Dust.
    EXPECT_TRUE(m == 0 || m == 1 || (r.kills.count(2) && (m == 4 || m == 5))) << m;
  }
  int kills = 0;
  for (const auto& [p, n] : r.kills) kills += n;
  EXPECT_EQ(drops, kills);  // one drop per small monster
  EXPECT_EQ(r.moneyGained, 12 * r.kills.at(0) + 12 * (r.kills.count(2) ? r.kills.at(2) : 0));
  // The profile on disk after the return home: a new profile plus exactly what was won.
  const PlayerData fresh = ProfileDefaults::newProfile(DateTime{});
  std::map<int, int> expected = fresh.materialOwned.value_or(std::map<int, int>{});
  for (const auto& [m, n] : r.materialsGained) expected[m] += n;
  expected[ProfileDefaults::kMoneyKey] += r.moneyGained;
  EXPECT_EQ(r.materialOwned, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayWins, ::testing::Values(1u, 2u, 3u));

// Every map's first hunt, so every small monster of the roster walks, hops or flies, turns,
// attacks with its hazard and dies somewhere, with nothing broken in its assets.
class EveryMap : public ::testing::TestWithParam<int> {};

TEST_P(EveryMap, TheBotWinsTheFirstHuntAndNothingIsLoggedAsAnError) {
  log::LogCapture capture;
  const auto r = app::HuntRunner::run(options("map" + std::to_string(GetParam()), GetParam(), 1, 1, true));
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.result, "won") << r.toJson();
  EXPECT_TRUE(r.wentHome);
  for (const log::Entry& e : capture.entries()) EXPECT_LT(e.level, log::Level::Error) << e.text;
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, ::testing::Range(1, 8));

TEST(Autoplay, AHunterWhoStandsStillLosesToTheRimepups) {
  auto o = options("still", 7, 1, 5, false);
  o.maxSeconds = 400;
  const auto r = app::HuntRunner::run(o);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.result, "failed") << r.toJson();
  EXPECT_TRUE(r.kills.empty());
  EXPECT_EQ(r.moneyGained, 0);
  const PlayerData fresh = ProfileDefaults::newProfile(DateTime{});
  EXPECT_EQ(r.materialOwned, fresh.materialOwned.value_or(std::map<int, int>{}));
}

TEST(Autoplay, TheSameSeedAndFingersGiveTheSameHuntFrameByFrame) {
  auto a = options("hashA", 1, 2, 9, true);
  auto b = options("hashB", 1, 2, 9, true);
  a.hashEvery = b.hashEvery = 60;
  const auto ra = app::HuntRunner::run(a), rb = app::HuntRunner::run(b);
  ASSERT_EQ(ra.error, "");
  ASSERT_GT(ra.hashes.size(), 5u);
  EXPECT_EQ(ra.hashes, rb.hashes);
  EXPECT_EQ(ra.result, rb.result);
  EXPECT_EQ(ra.kills, rb.kills);
  // Another seed makes another hunt: the hash sees the difference.
  auto c = options("hashC", 1, 2, 10, true);
  c.hashEvery = 60;
  const auto rc = app::HuntRunner::run(c);
  EXPECT_NE(ra.hashes, rc.hashes);
}

TEST(Autoplay, ARecordedTimelineReplaysTheHunt) {
  // Fingers as a person might put them down: walk right for two seconds, then a long draw.
  InputTimeline t;
  t.screen = Vec2{1280, 720};
  const double s = 14;  // well after the curtain has opened
  t.events = {{s, 0, TouchPhase::Began, {800, 180}},
              {s + 2, 0, TouchPhase::Ended, {800, 180}},
              {s + 2.5, 1, TouchPhase::Began, {920, 430}},
              {s + 2.55, 1, TouchPhase::Moved, {540, 400}},
              {s + 3.4, 1, TouchPhase::Ended, {540, 400}}};
  const auto file = scenarioFolder("script") / "fingers.json";
  std::ofstream(file) << app::InputRecorder::toJson(t);
  auto a = options("replayA", 1, 1, 4, false);
  auto b = options("replayB", 1, 1, 4, false);
  a.script = b.script = file;
  a.hashEvery = b.hashEvery = 60;
  a.maxSeconds = b.maxSeconds = 30;
  const auto ra = app::HuntRunner::run(a), rb = app::HuntRunner::run(b);
  ASSERT_EQ(ra.error, "");
  EXPECT_EQ(ra.hashes, rb.hashes);
  // And the fingers did something: without them the hunt differs.
  auto c = options("replayC", 1, 1, 4, false);
  c.hashEvery = 60;
  c.maxSeconds = 30;
  EXPECT_NE(app::HuntRunner::run(c).hashes, ra.hashes);
}

TEST(Autoplay, AHuntRecordedWhileThePlayerPlaysReplaysFrameByFrame) {
  const auto file = scenarioFolder("recorded") / "hunt.json";
  auto played = options("recA", 1, 2, 6, true);
  played.record = file;
  played.hashEvery = 60;
  const auto a = app::HuntRunner::run(played);
  ASSERT_EQ(a.error, "");
  ASSERT_TRUE(std::filesystem::exists(file));
  auto replayed = options("recB", 1, 2, 6, false);
  replayed.script = file;
  replayed.hashEvery = 60;
  const auto b = app::HuntRunner::run(replayed);
  ASSERT_EQ(b.error, "");
  EXPECT_EQ(b.result, a.result);
  EXPECT_EQ(b.kills, a.kills);
  EXPECT_EQ(b.hashes, a.hashes);
  EXPECT_EQ(b.wentHome, a.wentHome);  // the tap on the result screen's home control too
}

TEST(HuntLaunchTest, TheMonstersWithoutATemplateAreNamedOnceEach) {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/maps";
  Engine e(c);
  EXPECT_EQ(app::HuntLaunch::missingTemplates(e, {1, 1}),
            (std::vector<std::string>{"Monsters/Nowhere", "Monsters/Elsewhere"}));
}

TEST(Autoplay, HuntsThatCannotBePlayedAreRefusedWithTheReason) {
  EXPECT_NE(app::HuntRunner::run(options("nohunt", 1, 99, 1, true)).error.find("no hunt 99 on map 1"),
            std::string::npos);
  // With the Briarhog's template left out of the assets, its hunt 1:5 is refused by name.
  const std::filesystem::path root = TF_ASSET_DIR;
  AssetOverlay assets("refused");
  assets.mirror(root, "", {"Monsters"})
      .mirror(root / "Monsters", "Monsters", {"Mid"})
      .mirror(root / "Monsters/Mid", "Monsters/Mid", {"Briarhog.prefab"});
  auto o = options("missing", 1, 5, 1, true);
  o.assets = assets.root();
  EXPECT_NE(app::HuntRunner::run(o).error.find("no template: Monsters/Mid/Briarhog"), std::string::npos);
}

TEST(HuntChoiceTest, ReadsMapAndHunt) {
  EXPECT_EQ(app::HuntChoice::parse("1:1")->map, 1);
  EXPECT_EQ(app::HuntChoice::parse("7:12")->hunt, 12);
  for (const char* bad : {"", "1", "1:", ":1", "0:1", "9:1", "1:0", "1:1x", "a:b", "-1:2"})
    EXPECT_FALSE(app::HuntChoice::parse(bad)) << bad;
}

}  // namespace
}  // namespace tf::test
