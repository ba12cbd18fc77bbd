/*
 * Checks two readings of player state made by the interface manager: the countdown of scouting
 * entries kept as text, and the started and ready answers derived from the status number. Both
 * tests write the player's data directly and then call the manager, with no hunt running.
 */
#include "tests/game/huntflow/HuntPhone.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct HuntStatus : ::testing::Test {
  HuntPhone phone{"status", {0.5f, 3.0f, false}};
  void SetUp() override { ASSERT_TRUE(phone.boot()); }
};

TEST_F(HuntStatus, ScoutingCountsDownItsUnitsDigitToZero) {
  using Text = PlayerData::Text;
  auto& search = phone.player()->huntSearch;
  // Only a units digit above 0 counts down: "33" becomes "32", while "30-x" stays. Empty parts
  // between dashes are dropped, so "-21--5-" becomes "20-5". Text without a leading number is
  // logged and kept, and missing or empty entries pass through untouched.
  search = {Text("33"), Text("33-Forest-12"), Text("30-x"), Text("-21--5-"), Text("abc-1"), std::nullopt, Text("")};
  log::LogCapture logs;
  phone.ui->updateScountHunt();
  EXPECT_EQ(search, (std::vector<Text>{Text("32"), Text("32-Forest-12"), Text("30-x"), Text("20-5"), Text("abc-1"),
                                       std::nullopt, Text("")}));
  EXPECT_TRUE(logs.containsPart("abc-1"));
  phone.ui->updateScountHunt();
  phone.ui->updateScountHunt();
  EXPECT_EQ(search[0], Text("30"));
  phone.ui->updateScountHunt();
  EXPECT_EQ(search[0], Text("30"));  // a finished scouting stays at 0
}

TEST_F(HuntStatus, StartedAndReadyAreReadFromThePlayersStatus) {
  PlayerState& p = *phone.player();
  struct Case {
    int status, started;
    bool ready;
  };
  // Status 1 is ready but not started. From 2 up, the status itself is the started value.
  for (const Case c : {Case{0, -1, false}, Case{1, -1, true}, Case{2, 2, true}, Case{305, 305, true}}) {
    p.setStatus(c.status);
    EXPECT_EQ(p.getComponent<CorvaneTouchSyn>()->synstatus, c.status);
    EXPECT_EQ(phone.ui->checkIFPlayerStarted(), c.started) << c.status;
    EXPECT_EQ(phone.ui->checkifAllPlayerReady(), c.ready) << c.status;
  }
  // With no players left, everyone counts as ready, yet nobody has started.
  phone.ui->coPlayers.clear();
  EXPECT_TRUE(phone.ui->checkifAllPlayerReady());
  EXPECT_EQ(phone.ui->checkIFPlayerStarted(), -1);
}

}  // namespace
}  // namespace tf::test
