// The lobby on the real hub, phones on 127.0.0.1 finding each other through the discovery,
// every step a touch: hosting a hunt, the join list, joining, ready and start.
#include "tests/game/hub/LobbyRoom.h"

#include "engine/log/LogCapture.h"
#include "game/hub/Huntinfo.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Plays the lobby with several complete hubs at once, each with its own engine and network, which
// LobbyRoom boots and steps together. A tap changes the pressing phone at once, while whatever
// must reach another phone is awaited with runUntil on that phone's own state. The steps build on
// one another: a hunt is put into the lobby and hosted, another phone searches and joins, players
// ready up, and the host starts. The HostAndClient fixture does this as far as the join for the
// tests about a connected pair.
const std::string& label(HubPhone& p, const std::string& path) { return p.text(path + "/Label"); }
// Counts a control as hidden when a parent is hidden too, so a closed panel hides everything on
// it.
bool shown(HubPhone& p, const std::string& path) { return p.at(path).activeInHierarchy(); }
HubLobby& lobby(HubPhone& p) { return p.hub().lobby(); }

// Reads the three visible rows, however many lobbies were found; a row without one gives its
// placeholder text.
std::vector<std::string> listed(HubPhone& p) {
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) names.push_back(p.text("Servers/Server" + std::to_string(i) + "/Name"));
  return names;
}

TEST(HubLobby, AHostedHuntIsFoundJoinedReadiedAndStartedOnBothPhones) {
  LobbyRoom room;
  // The two lists differ so that the end of the test can tell whose hunt was spent.
  HubPhone& host = room.add("lobby-host", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1, 4}; });
  HubPhone& client = room.add("lobby-client", "Ada", [](PlayerData& d) { d.map1AvaHunt = {4}; });
  ASSERT_TRUE(room.bootAll());
  // Started after the boot, so the check at the end covers the log of the lobby steps alone.
  log::LogCapture capture;

  room.putHuntIntoLobby(host);
  EXPECT_EQ(lobby(host).lobbyHunt->huntName, host.text("HuntInfo/Box0/Name"));
  EXPECT_EQ(host.text("Lobby/Card/Name"), lobby(host).lobbyHunt->huntName);
  EXPECT_FALSE(shown(host, "Lobby/Ready"));
  room.tap(host, "Lobby/Host");
  EXPECT_TRUE(lobby(host).hostStates);
  EXPECT_EQ(label(host, "Lobby/Host"), "Close Lobby");
  EXPECT_EQ(host.text("Lobby/HostName/Name"), "Ren");
  // Hosting takes the join control away and joining takes the host control away, so a phone cannot
  // do both.
  EXPECT_FALSE(shown(host, "Lobby/Join"));
  EXPECT_TRUE(shown(host, "Lobby/Ready"));
  EXPECT_EQ(label(host, "Lobby/Ready"), "Ready");
  EXPECT_TRUE(room.discovery(host).isAdvertising());

  room.openLobby(client);
  EXPECT_EQ(client.text("Lobby/Card/Message"), "Pick a hunt on the map first.");
  ASSERT_TRUE(room.search(client, 1));
  EXPECT_EQ(client.menus().noticeMode, 0);
  EXPECT_FALSE(client.network->isServerActive());  // its own game stopped for the search
  room.settle();
  EXPECT_EQ(listed(client), (std::vector<std::string>{"Ren's Lobby", "No lobbies nearby", "No lobbies nearby"}));
  // The answer names the host's own port, at the address it came from.
  EXPECT_EQ(lobby(client).discoveredServers[0].uri, hostUri(host));
  EXPECT_EQ(lobby(client).discoveredServers[0].numOfPlayer, 1);

  room.tap(client, "Servers/Server0");
  // The joined flag and the two player lists change at different moments on different phones;
  // waiting for one of them would leave the others to chance.
  ASSERT_TRUE(room.runUntil(
      [&] { return lobby(client).joinstates && host.ui->coPlayers.size() == 2 && client.ui->coPlayers.size() == 2; }));
  room.settle();
  EXPECT_EQ(client.menus().noticeMode, -1);
  EXPECT_FALSE(shown(client, "Servers"));
  EXPECT_EQ(label(client, "Lobby/Join"), "Leave");
  EXPECT_FALSE(shown(client, "Lobby/Host"));
  EXPECT_TRUE(shown(client, "Lobby/Ready"));
  EXPECT_EQ(label(client, "Lobby/Ready"), "Ready");

  // The host readies first: it waits for the client, its dots going round.
  room.tap(host, "Lobby/Ready");
  EXPECT_EQ(host.menus().noticeMode, 1);
  room.frames(40);
  EXPECT_NE(label(host, "Lobby/Ready"), "Start");
  // The number of dots depends on the frame, so the label is only required to contain nothing
  // else.
  EXPECT_EQ(label(host, "Lobby/Ready").find_first_not_of('.'), std::string::npos);
  EXPECT_EQ(host.text("Lobby/Players/Slot0/Status"), "Ready");
  EXPECT_EQ(host.text("Lobby/Players/Slot1/Status"), "Not ready");
  room.tap(client, "Lobby/Ready");
  ASSERT_TRUE(room.runUntil([&] { return label(host, "Lobby/Ready") == "Start"; }));
  EXPECT_TRUE(room.runUntil([&] { return host.text("Lobby/Players/Slot1/Status") == "Ready"; }));
  EXPECT_NE(label(client, "Lobby/Ready"), "Start");  // only the host starts

  room.tap(host, "Lobby/Ready");
  EXPECT_TRUE(host.hub().gameStart);
  EXPECT_EQ(host.player()->readyStatus, 101);
  // Of {1, 4} the hosted hunt, 1, is removed and the rest keeps its place.
  EXPECT_EQ(host.player()->map1AvaHunt, (std::vector<int>{4}));  // the host used its hunt up
  // The start reaches the client over the network, so it cannot be expected on the frame of the
  // host's press.
  ASSERT_TRUE(room.runUntil([&] { return client.hub().gameStart; }));
  EXPECT_EQ(client.player()->readyStatus, 101);
  EXPECT_EQ(lobby(client).lobbyHunt->huntName, lobby(host).lobbyHunt->huntName);
  EXPECT_EQ(client.player()->map1AvaHunt, (std::vector<int>{4}));  // a client keeps its own list
  for (const log::Entry& e : capture.entries()) EXPECT_NE(e.level, log::Level::Error) << e.text;
}

TEST(HubLobby, TheJoinListShowsTheFirstOfEachNameAndTheOtherVersionSaysSo) {
  LobbyRoom room;
  HubPhone& first = room.add("lobby-same-1", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  HubPhone& second = room.add("lobby-same-2", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  HubPhone& older = room.add("lobby-older", "Ada", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  HubPhone& searcher = room.add("lobby-searcher", "Kit");
  ASSERT_TRUE(room.bootAll());
  // Changed before this phone starts hosting, so its answers carry the other version from the
  // first one on.
  room.discovery(older).versionHost = "0.9";
  for (HubPhone* p : {&first, &second, &older}) {
    room.putHuntIntoLobby(*p);
    room.tap(*p, "Lobby/Host");
  }
  room.openLobby(searcher);
  ASSERT_TRUE(room.search(searcher, 2));
  room.frames(120);  // several rounds of requests, every host answering each
  const std::vector<DiscoveryResponse>& found = lobby(searcher).discoveredServers;
  // Three hosts but two names: the second "Ren" is dropped as a duplicate.
  ASSERT_EQ(found.size(), 2u);
  std::vector<std::string> names = {found[0].lobbyName, found[1].lobbyName};
  // The order in which answers arrive is not fixed, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ada's Lobby - cannot Join due to difference in version", "Ren's Lobby"}));
  EXPECT_EQ(listed(searcher)[2], "No lobbies nearby");
  // The first answer of the two Ren's is the one kept: its address is one of theirs.
  const std::string& ren = found[0].lobbyName == "Ren's Lobby" ? found[0].uri : found[1].uri;
  EXPECT_TRUE(ren == hostUri(first) || ren == hostUri(second)) << ren;
}

TEST(HubLobby, BeyondThreeLobbiesTheListKeepsTheRestUnshownAndANewSearchEmptiesIt) {
  LobbyRoom room;
  HubPhone& p = room.add("lobby-five", "Kit");
  ASSERT_TRUE(room.bootAll());
  room.openLobby(p);
  room.tap(p, "Lobby/Join");
  // Answers are handed straight to the handler, six of them with one shared address. Five entries
  // remain, which shows that the name decides what is a duplicate and the address does not.
  for (const char* name : {"A's Lobby", "B's Lobby", "C's Lobby", "D's Lobby", "E's Lobby", "B's Lobby"})
    lobby(p).OnDiscoveredServer({"enet://127.0.0.1:9", name, 1});
  ASSERT_EQ(lobby(p).discoveredServers.size(), 5u);
  EXPECT_EQ(lobby(p).discoveredServers[4].lobbyName, "E's Lobby");
  EXPECT_EQ(listed(p), (std::vector<std::string>{"A's Lobby", "B's Lobby", "C's Lobby"}));
  // A press on a row with no lobby behind it is ignored.
  lobby(p).discoveredServers.resize(1);
  // The row still exists on screen, but index 2 is past the end of the one-entry list, so the
  // press must be checked against the list's size.
  room.tap(p, "Servers/Server2");
  // Time for a mistaken connection to begin before its absence is checked.
  room.frames(60);
  EXPECT_FALSE(p.network->isClientActive());
  // Searching again starts from an empty list.
  room.tap(p, "Servers/Close");
  room.settle();
  room.tap(p, "Lobby/Join");
  EXPECT_TRUE(lobby(p).discoveredServers.empty());
  // The rows had shown real names, so their text has to be reset together with the list.
  EXPECT_EQ(listed(p), (std::vector<std::string>(3, "No lobbies nearby")));
}

TEST(HubLobby, ALoneHostSeesStartAtOnceAndTheSecondPressStarts) {
  LobbyRoom room;
  HubPhone& host = room.add("lobby-alone", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  ASSERT_TRUE(room.bootAll());
  room.putHuntIntoLobby(host);
  room.tap(host, "Lobby/Host");
  room.tap(host, "Lobby/Ready");
  // With nobody to wait for, the label goes to "Start" on the same press, without the dots.
  EXPECT_EQ(label(host, "Lobby/Ready"), "Start");
  EXPECT_TRUE(lobby(host).readystate);
  // The same control readies on the first press and starts on the second, depending on the state
  // it is in.
  room.tap(host, "Lobby/Ready");
  EXPECT_TRUE(host.hub().gameStart);
  EXPECT_EQ(host.player()->readyStatus, 101);
  EXPECT_TRUE(host.player()->map1AvaHunt.empty());
}

TEST(HubLobby, HostingWithNoHuntIsRefusedWithTheErrorSoundAndAShakeOfTheHuntsName) {
  LobbyRoom room;
  HubPhone& p = room.add("lobby-nohunt", "Ren");
  ASSERT_TRUE(room.bootAll());
  room.openLobby(p);
  // Taken before the refused press, because the shake moves this text.
  const Vec3 at = p.at("Lobby/Card/Name").transform().localPosition();
  room.tap(p, "Lobby/Host");
  EXPECT_FALSE(lobby(p).hostStates);
  EXPECT_EQ(label(p, "Lobby/Host"), "Host");
  EXPECT_TRUE(shown(p, "Lobby/Join"));
  EXPECT_FALSE(shown(p, "Lobby/Ready"));
  EXPECT_FALSE(room.discovery(p).isAdvertising());
  const HubAudio& audio = p.hub().audio();
  EXPECT_EQ(audio.UIsoundSource->clip(), audio.UISounds[HubAudio::kErrorSound]);
  room.frames(20);
  EXPECT_NE(p.at("Lobby/Card/Name").transform().localPosition(), at);
  // By now 90 frames have passed since the refusal, and the text must be back at exactly its old
  // place.
  room.frames(70);
  EXPECT_EQ(p.at("Lobby/Card/Name").transform().localPosition(), at);
}

TEST(HubLobby, AStartCodeCountsAsReady) {
  LobbyRoom room;
  HubPhone& p = room.add("lobby-code", "Ren");
  ASSERT_TRUE(room.bootAll());
  struct Case {
    int status;
    bool ready;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{101, true}, Case{705, true}}) {
    p.player()->setStatus(c.status);
    // Any of the non-zero codes tried counts as ready, so a player whose status has already moved
    // on to a start code does not block the others.
    EXPECT_EQ(p.ui->checkifAllPlayerReady(), c.ready) << c.status;
    // A status of 100 or more is returned as the start code: 101 gives 101, while a plain ready,
    // 1, gives -1.
    EXPECT_EQ(p.ui->checkIFPlayerStarted(), c.status >= 100 ? c.status : -1) << c.status;
  }
}

// A host and a joined client, neither of them ready. room has to stay the first member, since the
// two references are initialised from it in order of declaration.
struct HostAndClient : ::testing::Test {
  LobbyRoom room;
  HubPhone& host = room.add("pair-host", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  HubPhone& client = room.add("pair-client", "Ada", [](PlayerData& d) { d.map1AvaHunt = {1}; });

  void SetUp() override {
    // A fatal failure here ends SetUp, and the test body is then skipped instead of running on
    // phones that are not connected.
    ASSERT_TRUE(room.bootAll());
    room.putHuntIntoLobby(host);
    room.tap(host, "Lobby/Host");
    room.openLobby(client);
    ASSERT_TRUE(room.join(client, 1, 0, {&host, &client}));
    room.settle();
  }
};

TEST_F(HostAndClient, AnUnReadyTurnsTheHostsStartBackToDotsWithinAFifthOfASecond) {
  room.tap(client, "Lobby/Ready");
  room.tap(host, "Lobby/Ready");
  ASSERT_TRUE(room.runUntil([&] { return label(host, "Lobby/Ready") == "Start"; }));
  // The second press takes the ready back; the client's own label changes without waiting for the
  // host.
  room.tap(client, "Lobby/Ready");
  EXPECT_EQ(label(client, "Lobby/Ready"), "Ready");
  EXPECT_EQ(client.menus().noticeMode, -1);
  // From the moment the host's copy of the client reads not ready.
  ASSERT_TRUE(room.runUntil([&] { return partnerOn(host)->getStatus() == 0; }));
  // The clock starts when the host's copy has changed, so the time the message spent on the
  // network does not count against the limit.
  const double from = host.engine.time().time();
  ASSERT_TRUE(room.runUntil([&] { return label(host, "Lobby/Ready") != "Start"; }));
  // The host looks every 0.2 s, and a look falls on a frame.
  EXPECT_LE(host.engine.time().time() - from, 0.2 + 1.5 * host.engine.time().deltaTime());
  // Back to waiting, not back to "Ready": the host itself is still ready.
  EXPECT_EQ(label(host, "Lobby/Ready").find_first_not_of('.'), std::string::npos);
  // The press on the dots does not start the hunt.
  room.tap(host, "Lobby/Ready");
  EXPECT_FALSE(host.hub().gameStart);
}

TEST_F(HostAndClient, WithTwoPlayersStartingAloneDoesNothing) {
  HubPhone& p = host;
  room.tap(p, "MapButton");
  room.settle();
  room.tap(p, "Map/M1");
  room.settle();
  room.tap(p, "HuntInfo/Box0/Alone");
  EXPECT_FALSE(p.hub().gameStart);
  // A refused start must not spend the hunt either.
  EXPECT_EQ(p.player()->map1AvaHunt, (std::vector<int>{1}));
}

TEST_F(HostAndClient, EmptySlotsReadNotReadyWithTheirPicturesHidden) {
  room.tap(client, "Lobby/Ready");
  // Time for the client's status to reach the host and for both phones to redraw their slots.
  room.frames(90);
  // Both phones must show the players in the same slots, whichever of them is looking.
  for (HubPhone* p : {&host, &client}) {
    SCOPED_TRACE(p == &host ? "host" : "client");
    // The host's own player came first on both phones.
    EXPECT_EQ(p->text("Lobby/Players/Slot0/Status"), "Not ready");
    EXPECT_EQ(p->text("Lobby/Players/Slot1/Status"), "Ready");
    for (const char* slot : {"Slot2", "Slot3"}) {
      EXPECT_EQ(p->text(std::string("Lobby/Players/") + slot + "/Status"), "Not ready");
      EXPECT_FALSE(shown(*p, std::string("Lobby/Players/") + slot + "/Picture/Armor"));
    }
    EXPECT_TRUE(shown(*p, "Lobby/Players/Slot0/Picture/Armor"));
    EXPECT_TRUE(shown(*p, "Lobby/Players/Slot1/Picture/Armor"));
  }
}

TEST_F(HostAndClient, LeavingMakesTheClientAHostOfItsOwnAndClosingStopsTheAnswers) {
  room.tap(client, "Lobby/Join");
  EXPECT_FALSE(lobby(client).joinstates);
  EXPECT_EQ(label(client, "Lobby/Join"), "Join");
  EXPECT_TRUE(shown(client, "Lobby/Host"));
  EXPECT_FALSE(shown(client, "Lobby/Ready"));
  // Leaving ends the connection, after which the client runs a game of its own again; both phones
  // must drop the other's player.
  ASSERT_TRUE(room.runUntil([&] {
    return client.network->isServerActive() && client.ui->coPlayers.size() == 1 && host.ui->coPlayers.size() == 1;
  }));

  room.tap(host, "Lobby/Host");
  EXPECT_FALSE(lobby(host).hostStates);
  EXPECT_EQ(label(host, "Lobby/Host"), "Host");
  EXPECT_EQ(host.text("Lobby/HostName/Name"), "-");
  EXPECT_TRUE(shown(host, "Lobby/Join"));
  EXPECT_FALSE(room.discovery(host).isAdvertising());
  // Closing also restarts the host's own game, which takes some frames.
  ASSERT_TRUE(room.runUntil([&] { return host.network->isServerActive(); }));
  // The same button closes and opens the menu, so two presses bring the client to a freshly opened
  // lobby.
  room.openLobby(client);  // the menu closes
  room.openLobby(client);
  ASSERT_TRUE(room.search(client, 0));
  // Further frames in which a host that still answered would be found.
  room.frames(60);
  EXPECT_TRUE(lobby(client).discoveredServers.empty());
}

// The client's connection is up a round trip before the host's answer brings its player: a
// ready pressed in between must not be lost, or the host waits for ever for a hunter who
// thinks himself ready.
TEST(HubLobby, AReadyPressedBeforeTheJoinersPlayerArrivesIsNotLost) {
  LobbyRoom room;
  HubPhone& host = room.add("gap-host", "Ren", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  HubPhone& client = room.add("gap-client", "Ada");
  ASSERT_TRUE(room.bootAll());
  room.putHuntIntoLobby(host);
  room.tap(host, "Lobby/Host");
  room.openLobby(client);
  ASSERT_TRUE(room.search(client, 1));
  room.tap(client, "Servers/Server0");
  // Waits for the connection alone. Waiting for the player as well would step over the very gap
  // this test is about.
  ASSERT_TRUE(room.runUntil([&] { return client.network->isClientConnected(); }));

  // The host is busy: only the client runs, and its finger is quick.
  auto clientAlone = [&](int frames) {
    // Steps one engine and leaves the host's standing, so no answer from the host can arrive
    // meanwhile.
    for (int i = 0; i < frames; ++i) client.engine.frame();
  };
  clientAlone(30);
  // Either order is fine as long as the client does not report itself joined without a player to
  // hold its status.
  EXPECT_TRUE(!lobby(client).joinstates || client.player()) << "in the lobby with no player of its own";
  const Vec2 ready = client.at("Lobby/Ready").getComponent<RectTransform>()->screenRect().center();
  // Sent as raw touches at the control's place, whether or not it is shown yet, because room.tap
  // could let the host run.
  client.touches({touch(0, 0, TouchPhase::Began, ready), touch(0.04, 0, TouchPhase::Ended, ready)});
  clientAlone(30);

  // Then both run; the client readies when its ready control shows and it is not ready yet.
  ASSERT_TRUE(room.runUntil([&] { return lobby(client).joinstates && client.player() && partnerOn(host); }));
  room.settle();
  // The control toggles, so pressing it when the early touch did count would take the ready back.
  if (!lobby(client).readystate) room.tap(client, "Lobby/Ready");
  EXPECT_EQ(client.player()->getStatus(), 1);
  room.tap(host, "Lobby/Ready");
  // The real proof is on the host: it can offer the start only if the client's ready has arrived
  // there.
  EXPECT_TRUE(room.runUntil([&] { return label(host, "Lobby/Ready") == "Start"; }));
  EXPECT_TRUE(room.runUntil([&] { return host.text("Lobby/Players/Slot1/Status") == "Ready"; }));
}

}  // namespace
}  // namespace tf::test
