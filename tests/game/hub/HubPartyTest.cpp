// Four phones on 127.0.0.1 through the real discovery and lobby: one hosts a hunt, three find
// and join it, all ready, the host starts, and each phone plays the same hunt, counts every
// shared kill once, pays its own rewards and comes home the host of a game of its own.
#include "tests/game/hub/LobbyRoom.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

IngameMenu& menu(HubPhone& p) { return LobbyRoom::menu(p); }
int money(HubPhone& p) { return LobbyRoom::money(p); }

TEST(HubParty, FourPhonesHuntOneLobbysHuntTogetherAndEachComesHomeWithItsOwnRewards) {
  LobbyRoom room;
  HubPhone& host = room.add("party-host", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  std::vector<HubPhone*> clients = {&room.add("party-ada", "Ada"), &room.add("party-kit", "Kit"),
                                    &room.add("party-lia", "Lia")};
  std::vector<HubPhone*> all = {&host};
  all.insert(all.end(), clients.begin(), clients.end());
  ASSERT_TRUE(room.bootAll());

  room.putHuntIntoLobby(host);
  room.tap(host, "Lobby/Host");
  std::vector<HubPhone*> party = {&host};
  for (HubPhone* c : clients) {
    party.push_back(c);
    room.openLobby(*c);
    ASSERT_TRUE(room.join(*c, 1, 0, party)) << c->player()->playerName.value_or("?");
    room.settle();
  }
  for (HubPhone* p : all) {
    EXPECT_EQ(p->ui->coPlayers.size(), 4u);
    EXPECT_EQ(p->hub().lobby().joinstates, p != &host);
  }

  for (HubPhone* c : clients) room.tap(*c, "Lobby/Ready");
  room.tap(host, "Lobby/Ready");
  ASSERT_TRUE(room.runUntil([&] { return host.text("Lobby/Ready/Label") == "Start"; }));
  std::vector<int> moneyBefore;
  for (HubPhone* p : all) moneyBefore.push_back(money(*p));
  room.tap(host, "Lobby/Ready");
  ASSERT_TRUE(room.runUntil([&] {
    for (HubPhone* p : all)
      if (!LobbyRoom::inHunt(*p)) return false;
    return !LobbyRoom::liveTargets(host).empty();
  }));
  for (HubPhone* p : all) {
    EXPECT_EQ(p->player()->readyStatus, 101);
    EXPECT_EQ(p->ui->coPlayers.size(), 4u);
  }

  // The hunt asks for four; each kill on the host counts once on every phone.
  for (int kill = 1; kill <= 4; ++kill) {
    SCOPED_TRACE(kill);
    ASSERT_TRUE(room.runUntil([&] { return !LobbyRoom::liveTargets(host).empty(); }, std::chrono::seconds(30)));
    LobbyRoom::liveTargets(host).front()->remainHp.set(0);
    ASSERT_TRUE(room.runUntil([&] {
      for (HubPhone* p : all)
        if (menu(*p).monsterNumnberHunted[0] < kill) return false;
      return true;
    }));
    room.frames(30);
    for (HubPhone* p : all) EXPECT_EQ(menu(*p).monsterNumnberHunted[0], kill);
  }

  // Won everywhere (the win's banner has come and gone); every result screen pays its own phone.
  ASSERT_TRUE(room.runUntil([&] {
    for (HubPhone* p : all)
      if (!menu(*p).moneyDisplay->gameObject().activeSelf()) return false;
    return true;
  }));
  std::vector<int> paid;
  for (HubPhone* p : all) paid.push_back(menu(*p).moneyReward);
  for (int reward : paid) EXPECT_GT(reward, 0);
  EXPECT_EQ(money(host), moneyBefore[0] + paid[0]);
  // The clients have left at once and saved what they were paid.
  for (std::size_t i = 1; i < all.size(); ++i) {
    auto saved = ProfileFile::load(all[i]->engine);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ((*saved->materialOwned)[ProfileDefaults::kMoneyKey], moneyBefore[i] + paid[i]) << i;
  }

  for (HubPhone* p : all) {
    const Vec2 at =
        p->ui->gameObject().find("HuntHud/IngameMenu/Home")->getComponent<RectTransform>()->screenRect().center();
    p->touches({touch(0, 0, TouchPhase::Began, at), touch(0.04, 0, TouchPhase::Ended, at)});
  }
  ASSERT_TRUE(room.runUntil([&] {
    for (HubPhone* p : all)
      if (!LobbyRoom::homeAlone(*p)) return false;
    return true;
  }));
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(money(*all[i]), moneyBefore[i] + paid[i]) << i;
  for (HubPhone* p : all) {
    EXPECT_TRUE(p->player()->isServer());
    EXPECT_FALSE(p->hub().lobby().joinstates);
    EXPECT_FALSE(p->hub().lobby().hostStates);
  }
  // The host's lobby is closed: a search finds nobody.
  room.openLobby(*clients[0]);
  ASSERT_TRUE(room.search(*clients[0], 0));
  room.frames(60);
  EXPECT_TRUE(clients[0]->hub().lobby().discoveredServers.empty());
}

}  // namespace
}  // namespace tf::test
