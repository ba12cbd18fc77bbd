// A party's way home: the host's quit call and the last kill reach a client in whatever order
// the network brings them, and the client is paid for its win and saves it all the same, once.
#include "tests/game/hub/LobbyRoom.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct PartyOfTwo : ::testing::Test {
  LobbyRoom room;
  HubPhone& host = room.add("home-host", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  HubPhone& client = room.add("home-ada", "Ada");
  int hostBefore = 0, clientBefore = 0;

  static IngameMenu& menu(HubPhone& p) { return LobbyRoom::menu(p); }
  static int saved(HubPhone& p) {
    auto file = ProfileFile::load(p.engine);
    return file ? (*file->materialOwned)[ProfileDefaults::kMoneyKey] : -1;
  }

  // Every target but the last one killed on the host and counted on both phones.
  void SetUp() override {
    ASSERT_TRUE(room.bootAll());
    ASSERT_TRUE(room.huntTogether(host, {&client}));
    hostBefore = LobbyRoom::money(host);
    clientBefore = LobbyRoom::money(client);
    for (int kill = 1; kill < menu(host).monsterNumnbers[0]; ++kill) {
      ASSERT_TRUE(room.runUntil([&] { return !LobbyRoom::liveTargets(host).empty(); }, std::chrono::seconds(30)));
      LobbyRoom::liveTargets(host).front()->remainHp.set(0);
      ASSERT_TRUE(room.runUntil(
          [&] { return menu(host).monsterNumnberHunted[0] == kill && menu(client).monsterNumnberHunted[0] == kill; }));
    }
    ASSERT_TRUE(room.runUntil([&] { return !LobbyRoom::liveTargets(host).empty(); }, std::chrono::seconds(30)));
  }

  // Both home as hosts of their own, each with its own win paid once and saved.
  void expectBothPaidAndHome() {
    ASSERT_TRUE(room.runUntil([&] { return LobbyRoom::homeAlone(host) && LobbyRoom::homeAlone(client); }));
    for (HubPhone* p : {&host, &client}) {
      SCOPED_TRACE(p == &host ? "host" : "client");
      EXPECT_EQ(menu(*p).monsterNumnberHunted[0], menu(*p).monsterNumnbers[0]);
      EXPECT_GT(menu(*p).moneyReward, 0);
      const int expected = (p == &host ? hostBefore : clientBefore) + menu(*p).moneyReward;
      EXPECT_EQ(LobbyRoom::money(*p), expected);
      EXPECT_EQ(saved(*p), expected);
    }
  }
};

TEST_F(PartyOfTwo, TheHostGoingHomeInTheFrameOfTheLastKillStillPaysBothPhones) {
  // The quit call goes out at once, the hit points at the next sync: the client hears of its
  // way home before it hears of the kill.
  LobbyRoom::liveTargets(host).front()->remainHp.set(0);
  host.ui->loadHomeScreen(false);
  expectBothPaidAndHome();
}

TEST_F(PartyOfTwo, AKillThatArrivesTogetherWithTheMonstersRemovalCountsOnTheClient) {
  EnemyState& last = *LobbyRoom::liveTargets(host).front();
  last.remainHp.set(0);
  // The host alone runs on: the hit points go out, then the monster is removed, and the client
  // reads both in one go.
  for (int i = 0; i < 12; ++i) host.engine.frame();
  ASSERT_EQ(menu(host).monsterNumnberHunted[0], menu(host).monsterNumnbers[0]);
  last.destroyEnemy();
  host.engine.frame();
  ASSERT_TRUE(room.runUntil([&] { return menu(client).monsterNumnberHunted[0] == menu(client).monsterNumnbers[0]; }));
  EXPECT_FALSE(EnemyController::shared(client.engine).gameInProgess);  // won there too
  // Its result screen has paid it and left the host's game; both take their home controls.
  ASSERT_TRUE(room.runUntil([&] { return menu(client).moneyDisplay->gameObject().activeSelf(); }));
  ASSERT_TRUE(room.runUntil([&] { return client.player() && client.player()->isServer(); }));
  host.ui->loadHomeScreen(false);
  client.ui->loadHomeScreen(false);
  expectBothPaidAndHome();
}

}  // namespace
}  // namespace tf::test
