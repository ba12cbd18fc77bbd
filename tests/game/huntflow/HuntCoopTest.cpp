// Two phones on 127.0.0.1: a host and a client that joined its game, with real player objects.
#include "tests/game/huntflow/HuntPhone.h"

#include "game/data/ProfileFile.h"
#include "tests/game/PhonePair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace tf::test {
namespace {

struct CoopHunt : ::testing::Test {
  HuntPhone host{"coop-host", {0.5f, 3.0f, false}};
  HuntPhone client{"coop-client", {0.5f, 3.0f, false}};

  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return runBothUntil(host, client, done, limit);
  }
  void runFrames(int n) { runBothFrames(host, client, n); }
  static void dies(HuntPhone& p) {
    p.player()->vitals().HP = 0;
    p.player()->getComponent<CorvaneTouchSyn>()->synedDie = true;  // what a fatal hit publishes
  }
  static bool failed(HuntPhone& p) { return p.menu().failedPanel->gameObject().activeSelf(); }

  void SetUp() override {
    ASSERT_TRUE(host.boot());
    ASSERT_TRUE(client.boot());
    ASSERT_TRUE(joinHost(host, client));
    host.startHunt({0, -1, -1}, {1, 0, 0}, {host.sprite("Monster"), nullptr, nullptr});
    client.startHunt({0, -1, -1}, {1, 0, 0}, {client.sprite("Monster"), nullptr, nullptr});
    ASSERT_TRUE(runUntil([&] {
      auto on = [](HuntPhone& p) { return p.flags().sceneState == "Game" && p.curtainOpen() && p.inProgress(); };
      return on(host) && on(client);
    }));
  }
};

TEST_F(CoopHunt, ADeadPlayerWaitsWhileThePartnerLivesAndTheHuntFailsWhenBothAreDown) {
  EXPECT_EQ(client.ui->checkIFPlayerStarted(), 101);  // the host's start code reached the client
  dies(host);
  runFrames(60);
  EXPECT_TRUE(host.ui->alive);
  EXPECT_FALSE(failed(host));
  EXPECT_TRUE(host.inProgress());
  ASSERT_TRUE(runUntil([&] { return partnerOn(client)->getComponent<CorvaneTouchSyn>()->synedDie; }));
  EXPECT_FALSE(failed(client));  // the living client plays on

  dies(client);
  ASSERT_TRUE(runUntil([&] { return failed(host) && failed(client); }));
  EXPECT_FALSE(host.ui->alive);
  EXPECT_FALSE(host.inProgress());
  EXPECT_FALSE(host.menu().revivePanel->gameObject().activeSelf());  // no revive in a party
}

TEST_F(CoopHunt, AClientsResultScreenSavesTheRewardsAndHostsAGameOfItsOwnHalfASecondLater) {
  const int moneyBefore = (*client.player()->materialowned)[327];
  const int hideBefore = (*client.player()->materialowned)[2];
  client.menu().monsterHuntered(client.sprite("Monster"), {2, 2}, 77);
  ASSERT_TRUE(client.menu().successPanel->gameObject().activeSelf());
  ASSERT_TRUE(runUntil([&] { return client.menu().moneyDisplay->gameObject().activeSelf(); }));
  const double paidAt = client.engine.time().time();
  EXPECT_FALSE(client.network->isClientActive());  // left at once
  auto saved = ProfileFile::load(client.engine);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved->materialOwned)[327], moneyBefore + 77);
  EXPECT_EQ((*saved->materialOwned)[2], hideBefore + 2);

  ASSERT_TRUE(runUntil([&] { return client.network->isServerActive(); }));
  EXPECT_NEAR(client.engine.time().time() - paidAt, 0.5, 0.05);
  ASSERT_TRUE(runUntil([&] { return client.player() != nullptr; }));
  EXPECT_TRUE(client.player()->isServer());
  EXPECT_EQ((*client.player()->materialowned)[327], moneyBefore + 77);  // the new player read the save
}

TEST_F(CoopHunt, AClientsWinCountedOnlyAfterTheHostsQuitCallIsPaidAndSavedOnTheWayHome) {
  const int moneyBefore = (*client.player()->materialowned)[327];
  host.ui->loadHomeScreen(false);
  // The kill reaches the client late, when its curtain has closed over the hunt: too late for
  // the result screen, which goes with the hunt's interface.
  ASSERT_TRUE(runUntil([&] { return client.curtainX() > -491; }));
  ASSERT_EQ(client.flags().sceneState, "Game");
  client.menu().monsterHuntered(client.sprite("Monster"), {2}, 40);
  ASSERT_TRUE(client.menu().successPanel->gameObject().activeSelf());
  EXPECT_EQ((*client.player()->materialowned)[327], moneyBefore + 40);
  auto saved = ProfileFile::load(client.engine);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved->materialOwned)[327], moneyBefore + 40);

  ASSERT_TRUE(runUntil([&] { return client.flags().sceneState == "Home" && client.curtainOpen(); }));
  ASSERT_TRUE(runUntil([&] { return client.network->isServerActive() && client.player(); }));
  EXPECT_EQ((*client.player()->materialowned)[327], moneyBefore + 40);  // paid once, read back from the save
}

TEST_F(CoopHunt, AClientWhoseHostStopsAnsweringIsHomeAfterTheTimeoutKeepingWhatItEarnedAndHostsItsOwnGame) {
  auto craftable7 = [&] {
    const std::vector<int>& c = client.player()->craftableArmor;
    return std::find(c.begin(), c.end(), 7) != c.end();
  };
  ASSERT_FALSE(craftable7());
  client.player()->addCraftable(7);  // what a kill in this hunt gave the client
  const int moneyBefore = (*client.player()->materialowned)[327];
  // The host's phone dies: it says no goodbye and answers nothing more.
  const auto lost = std::chrono::steady_clock::now();
  ASSERT_TRUE(net::test::waitFor([&] { return client.ui->hostLost; }, [&] { client.engine.frame(); },
                                 std::chrono::seconds(10)));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - lost).count();
  EXPECT_GT(waited, client.network->settings().timeout - 0.5);  // not before the timeout
  ASSERT_TRUE(
      net::test::waitFor([&] { return client.flags().sceneState == "Home" && client.curtainOpen() && client.player(); },
                         [&] { client.engine.frame(); }, std::chrono::seconds(10)));
  EXPECT_TRUE(client.network->isServerActive());
  EXPECT_TRUE(client.player()->isServer());
  ASSERT_EQ(client.ui->coPlayers.size(), 1u);
  EXPECT_FALSE(PlayerMovement::shared(client.engine).gameStart);
  // The new player read back what the old one saved.
  EXPECT_TRUE(craftable7());
  EXPECT_EQ((*client.player()->materialowned)[327], moneyBefore);
}

TEST_F(CoopHunt, TheHostGoingHomeBringsTheClientHomeWhichThenHostsItsOwnGame) {
  host.ui->loadHomeScreen(false);
  ASSERT_TRUE(runUntil([&] { return client.flags().sceneState == "Home" && client.curtainOpen(); }));
  EXPECT_FALSE(PlayerMovement::shared(client.engine).gameStart);
  ASSERT_TRUE(runUntil([&] { return client.network->isServerActive() && client.player(); }));
  EXPECT_TRUE(host.network->isServerActive());
  ASSERT_TRUE(runUntil([&] { return host.ui->coPlayers.size() == 1; }));  // the client's copy left the host
  EXPECT_EQ(host.ui->coPlayers[0].get(), host.player());
}

}  // namespace
}  // namespace tf::test
