/*
 * Real managers talk to each other over loopback, and the tests compare what the host holds with
 * the copies on its clients. The usual path is to act on one peer, step all of them until the
 * effect appears elsewhere, and then check the details. ThreePeers supplies a session that is
 * already connected; the later tests build their own peers because they vary who joins, when, and
 * with which prefabs. Objects and ids belong to one session, so ids are read before the object is
 * destroyed or the peer is stopped. One log capture sees the lines of all peers, since they share
 * the process.
 */
#include "engine/log/LogCapture.h"
#include "engine/net/NetworkIdentity.h"
#include "tests/engine/net/NetPeer.h"

#include <gtest/gtest.h>

namespace tf::net::test {
namespace {

// A host and two clients in one process, as in a co-op lobby.
class ThreePeers : public ::testing::Test {
 protected:
  NetPeer host{"host"}, a{"a"}, b{"b"};

  // The host must start first, because its address contains a port that is known only once it
  // listens. Waiting for three players on three peers means nine copies exist, and the tests rely
  // on this when they use localPlayer without a check.
  void SetUp() override {
    ASSERT_TRUE(host.manager->startHost());
    ASSERT_TRUE(a.manager->startClient(host.uri()));
    ASSERT_TRUE(b.manager->startClient(host.uri()));
    ASSERT_TRUE(runUntil({&host, &a, &b}, [&] {
      return host.players().size() == 3 && a.players().size() == 3 && b.players().size() == 3;
    }));
  }
  void run(int frames) { runFrames({&host, &a, &b}, frames); }
  // The result must be asserted by the caller, since running out of time returns false.
  bool until(const std::function<bool()>& done) { return runUntil({&host, &a, &b}, done); }
  // The copy on `peer` of the object `original` names.
  template <class T> T* copyOn(NetPeer& peer, const T& original) { return peer.byId<T>(original.netId()); }
};

TEST_F(ThreePeers, EveryPeerHasEveryPlayerAndExactlyOneOfItsOwn) {
  for (NetPeer* p : {&host, &a, &b}) {
    int local = 0;
    for (TestPlayer* pl : p->players()) {
      EXPECT_TRUE(pl->isClient()) << p->engine.config().name;
      // The host is the server for all three players, including those its clients own.
      EXPECT_EQ(pl->isServer(), p == &host);
      EXPECT_EQ(pl->hasAuthority(), pl->isLocalPlayer());
      // The bool counts as 0 or 1, so the sum is the number of local players on this peer.
      local += pl->isLocalPlayer();
    }
    EXPECT_EQ(local, 1) << p->engine.config().name;
    ASSERT_NE(p->localPlayer(), nullptr);
    // Exactly one start callback: a repeated spawn or ownership message would raise it to 2.
    EXPECT_EQ(p->localPlayer()->startedLocalPlayer, 1);
  }
  // The three local players are three different objects, known by the same id everywhere.
  const std::uint32_t ids[] = {host.localPlayer()->netId(), a.localPlayer()->netId(), b.localPlayer()->netId()};
  // Three ids need three comparisons, since two unequal neighbours do not rule out that the first
  // equals the last.
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  EXPECT_NE(ids[0], ids[2]);
  for (NetPeer* p : {&host, &a, &b})
    for (std::uint32_t id : ids) {
      TestPlayer* pl = p->byId<TestPlayer>(id);
      ASSERT_NE(pl, nullptr);
      // Holds on the host too, which is server and client at once and so starts its objects in
      // both roles.
      EXPECT_EQ(pl->startedClient, 1);
      EXPECT_EQ(pl->startedServer, p == &host ? 1 : 0);
    }
  EXPECT_TRUE(host.manager->isServerActive());
  // The host counts as a connected client of itself, while a plain client has no server side.
  EXPECT_TRUE(host.manager->isClientConnected());
  EXPECT_TRUE(a.manager->isClientConnected());
  EXPECT_FALSE(a.manager->isServerActive());
}

TEST_F(ThreePeers, ReplicatedValuesOfEveryTypeReachEveryClient) {
  // Values are set on the server's copy, because replication runs from the server to the clients.
  TestPlayer& p = *host.byId<TestPlayer>(a.localPlayer()->netId());
  p.number.set(42);
  p.speed.set(2.5f);
  p.flag.set(true);
  p.where.set({1, -2, 3});
  // Set last and used as the signal below: once the label is there, the four values set before it
  // must have arrived as well.
  p.label.set("3|5|");
  ASSERT_TRUE(until([&] { return copyOn(a, p)->label.get() == "3|5|" && copyOn(b, p)->label.get() == "3|5|"; }));
  for (NetPeer* peer : {&a, &b}) {
    TestPlayer& c = *copyOn(*peer, p);
    EXPECT_EQ(c.number.get(), 42);
    // Exact comparison is fine, because 2.5 has an exact float representation and is not
    // recalculated on the way.
    EXPECT_EQ(c.speed.get(), 2.5f);
    EXPECT_TRUE(c.flag.get());
    EXPECT_EQ(c.where.get(), Vec3(1, -2, 3));
    EXPECT_EQ(c.counter.get(), -1);  // never set: keeps its initial value
  }
}

TEST_F(ThreePeers, OwnerCommandRunsOnTheHostWithItsArgumentsInOrder) {
  TestVitals& monster = host.spawnMonster(5);
  // The monster has to exist on the sender before it can be passed as a reference.
  ASSERT_TRUE(until([&] { return copyOn(a, monster) != nullptr; }));
  GameObject& monsterOnA = copyOn(a, monster)->gameObject();

  // The pointer is to a's own copy. What crosses the wire has to identify the object and not the
  // address, since the host must end up with its own monster.
  a.localPlayer()->cmdAll(-7, 0.25f, true, Vec3{4, 5, 6}, "Jäger", &monsterOnA);
  // The second call covers the empty values: a zero vector, empty text and a null reference.
  a.localPlayer()->cmdAll(8, -1.5f, false, Vec3{}, "", nullptr);
  TestPlayer& onHost = *host.byId<TestPlayer>(a.localPlayer()->netId());
  ASSERT_TRUE(until([&] { return onHost.commands.size() == 2; }));
  const CommandArgs& first = onHost.commands[0];
  EXPECT_EQ(first.i, -7);
  EXPECT_EQ(first.f, 0.25f);
  EXPECT_TRUE(first.b);
  EXPECT_EQ(first.v, Vec3(4, 5, 6));
  EXPECT_EQ(first.s, "Jäger");
  EXPECT_EQ(first.ref, &monster.gameObject());  // the reference arrives as the host's own object
  EXPECT_EQ(onHost.commands[1].i, 8);
  EXPECT_EQ(onHost.commands[1].ref, nullptr);
  // It ran on the host only.
  EXPECT_TRUE(a.localPlayer()->commands.empty());

  // The host's own player sends to its own server, with no socket in between.
  host.localPlayer()->cmdAll(1, 1, true, {}, "host", &monster.gameObject());
  // One frame is enough, as nothing has to cross a socket.
  run(1);
  // Asserted and not merely expected, because the next line indexes the first element.
  ASSERT_EQ(host.localPlayer()->commands.size(), 1u);
  EXPECT_EQ(host.localPlayer()->commands[0].s, "host");
}

TEST_F(ThreePeers, CommandOnSomeoneElsesPlayerIsRefusedAndLogged) {
  TestPlayer& bOnA = *copyOn(a, *b.localPlayer());
  TestPlayer& bOnHost = *copyOn(host, *b.localPlayer());
  TestPlayer& aOnHost = *copyOn(host, *a.localPlayer());
  // Created before the calls, so that the refusals are captured wherever they are logged.
  log::LogCapture capture;
  EXPECT_FALSE(bOnA.hasAuthority());
  // This peer has a copy of b's player but does not own it, which is what makes the command
  // invalid.
  bOnA.cmdAll(1, 2, true, {}, "not mine", nullptr);
  // The host's own client is not the owner of a's player either.
  copyOn(host, *a.localPlayer())->cmdAll(3, 4, false, {}, "nor mine", nullptr);
  a.localPlayer()->cmdAll(5, 6, true, {}, "mine", nullptr);  // proves the refused ones had time to arrive
  ASSERT_TRUE(until([&] { return aOnHost.commands.size() == 1; }));
  EXPECT_EQ(aOnHost.commands[0].s, "mine");
  EXPECT_TRUE(bOnHost.commands.empty());
  // The first refusal is matched in part, the second by its full line, because the reason for the
  // host's own client is fixed text.
  EXPECT_TRUE(capture.containsPart(fmt::format("Command CmdAll on object {} refused", b.localPlayer()->netId())));
  EXPECT_TRUE(capture.contains(fmt::format("Command CmdAll on object {} refused: the host's own client does not own it",
                                           a.localPlayer()->netId())));
}

TEST_F(ThreePeers, ClientCallReachesEveryClientIncludingTheHostsOwn) {
  TestPlayer& p = *host.byId<TestPlayer>(b.localPlayer()->netId());
  // Called on the server's copy. Two different numbers show the order as well as the arrival.
  p.rpcPing(11);
  p.rpcPing(12);
  ASSERT_TRUE(until([&] { return copyOn(a, p)->pings.size() == 2 && copyOn(b, p)->pings.size() == 2; }));
  EXPECT_EQ(p.pings, (std::vector<int>{11, 12}));  // the host's own client
  EXPECT_EQ(copyOn(a, p)->pings, (std::vector<int>{11, 12}));
  EXPECT_EQ(copyOn(b, p)->pings, (std::vector<int>{11, 12}));

  // A client call with no arguments, on a component that is not the first of its object.
  TestVitals& monster = host.spawnMonster(0);
  // Both clients need the monster first, or there would be no object to run the call on.
  ASSERT_TRUE(until([&] { return copyOn(a, monster) && copyOn(b, monster); }));
  monster.rpcRoar();
  ASSERT_TRUE(until([&] { return copyOn(a, monster)->roars == 1 && copyOn(b, monster)->roars == 1; }));
  EXPECT_EQ(monster.roars, 1);

  // Only a server sends client calls.
  log::LogCapture capture;
  copyOn(a, p)->rpcPing(99);
  // Nothing is expected to happen, so a fixed number of frames gives a wrongly sent call time to
  // arrive.
  run(5);
  EXPECT_TRUE(capture.contains("Client call RpcPing dropped: no server is running"));
  // Still the two pings from before, so 99 did not reach the server's copy.
  EXPECT_EQ(p.pings.size(), 2u);
}

TEST_F(ThreePeers, SpawnedObjectsCarryPositionAndStateAndDestructionPropagates) {
  TestVitals& monster = host.spawnMonster(-3);
  monster.remainHp.set(55);  // changed after the spawn: goes out as a change
  // The brain sits on a child object, and its change must still find the right component on the
  // clients.
  TestBrain& brain = *monster.gameObject().getComponentInChildren<TestBrain>();
  brain.moves.set(2);
  ASSERT_TRUE(until([&] {
    return copyOn(a, monster) && copyOn(b, brain) && copyOn(b, brain)->moves.get() == 2 &&
           copyOn(a, monster)->remainHp.get() == 55;
  }));
  // spawnMonster sets x to the given -3 and keeps y at 2 and z at 10, so this is the position sent
  // with the spawn.
  EXPECT_EQ(copyOn(a, monster)->transform().position(), Vec3(-3, 2, 10));
  EXPECT_FALSE(copyOn(a, monster)->isServer());
  EXPECT_FALSE(copyOn(a, monster)->hasAuthority());
  EXPECT_TRUE(monster.isServer());
  EXPECT_FALSE(monster.hasAuthority());  // the server's objects belong to no connection

  // Read now, because the reference is no longer valid once the object has been destroyed.
  const std::uint32_t id = monster.netId();
  host.engine.scene().destroy(monster.gameObject());
  ASSERT_TRUE(until([&] { return !a.manager->findObject(id) && !b.manager->findObject(id); }));
  EXPECT_TRUE(a.monsters().empty());
  EXPECT_TRUE(b.monsters().empty());
}

TEST_F(ThreePeers, ALeavingClientsPlayerIsRemovedEverywhere) {
  // The id is needed after b has stopped, when its local player can no longer be asked.
  const std::uint32_t id = b.localPlayer()->netId();
  b.manager->stopClient();
  // Three players become two on the peers that remain. The player goes because its connection
  // ended; no test code destroys it.
  ASSERT_TRUE(until([&] { return host.players().size() == 2 && a.players().size() == 2; }));
  EXPECT_EQ(host.manager->findObject(id), nullptr);
  EXPECT_EQ(a.manager->findObject(id), nullptr);
  // Gives b a frame to finish removing its own copies before they are counted.
  run(1);
  EXPECT_TRUE(b.players().empty());
  EXPECT_FALSE(b.manager->isClientActive());
}

TEST_F(ThreePeers, StoppingTheHostEndsTheGameOnItsClients) {
  // Stops both halves of the host, its own client first and then the server.
  host.manager->stopClient();
  host.manager->stopServer();
  // The clients are not told to stop by the test; they must notice the end of the connection
  // themselves.
  ASSERT_TRUE(until([&] { return !a.manager->isClientActive() && !b.manager->isClientActive(); }));
  run(1);
  EXPECT_TRUE(a.players().empty());
  EXPECT_TRUE(host.players().empty());
}

TEST(NetworkManager, LateJoinerGetsEarlierObjectsWithTheirCurrentState) {
  NetPeer host("host"), early("early"), late("late");
  ASSERT_TRUE(host.manager->startHost());
  ASSERT_TRUE(early.manager->startClient(host.uri()));
  ASSERT_TRUE(runUntil({&host, &early}, [&] { return early.players().size() == 2; }));
  TestVitals& m1 = host.spawnMonster(1);
  TestVitals& m2 = host.spawnMonster(2);
  // Exists only before the late client joins, so a wrongly kept record of it would show up there.
  TestVitals& gone = host.spawnMonster(3);
  // These values are set after the spawn, so a joiner that received merely the original spawn
  // state would see 100, false and 0.
  m1.remainHp.set(12.5f);
  m2.facing.set(true);
  m2.gameObject().getComponentInChildren<TestBrain>()->attacks.set(4);
  host.localPlayer()->label.set("host player");
  runFrames({&host, &early}, 10);  // the changes go out as changes to the early client
  const std::uint32_t goneId = gone.netId();
  host.engine.scene().destroy(gone.gameObject());
  // Lets the destruction take effect before the newcomer connects.
  runFrames({&host, &early}, 2);

  ASSERT_TRUE(late.manager->startClient(host.uri()));
  ASSERT_TRUE(
      runUntil({&host, &early, &late}, [&] { return late.players().size() == 3 && late.monsters().size() == 2; }));
  // The late client was not connected when this changed, so the value can come only from the state
  // it was given on joining.
  EXPECT_EQ(late.byId<TestVitals>(m1.netId())->remainHp.get(), 12.5f);
  EXPECT_TRUE(late.byId<TestVitals>(m2.netId())->facing.get());
  EXPECT_EQ(late.byId<TestBrain>(m2.netId())->attacks.get(), 4);
  EXPECT_EQ(late.byId<TestPlayer>(host.localPlayer()->netId())->label.get(), "host player");
  EXPECT_EQ(late.manager->findObject(goneId), nullptr);
  EXPECT_EQ(early.players().size(), 3u);  // and the early client sees the newcomer
  EXPECT_NE(late.localPlayer(), nullptr);
}

// After every co-op hunt the game stops its client and server and hosts again.
TEST(NetworkManager, StopAndHostAgainRepeatedly) {
  NetPeer host("host"), guest("guest");
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(host.manager->startHost());
    // The address is read again in each round, since a restarted host may get another port.
    ASSERT_TRUE(guest.manager->startClient(host.uri()));
    ASSERT_TRUE(runUntil({&host, &guest}, [&] { return guest.players().size() == 2 && host.players().size() == 2; }));
    TestVitals& m = host.spawnMonster(1);
    // The value is the round number, 0 to 3, so neither the initial 100 nor a copy left from the
    // round before can pass.
    m.remainHp.set(static_cast<float>(round));
    ASSERT_TRUE(runUntil({&host, &guest}, [&] {
      // The copy may not exist yet, so null means keep waiting.
      TestVitals* c = guest.byId<TestVitals>(m.netId());
      return c && c->remainHp.get() == static_cast<float>(round);
    }));
    guest.manager->stopClient();
    // The guest has no server running; stopping one anyway must not disturb the next round.
    guest.manager->stopServer();
    host.manager->stopClient();
    host.manager->stopServer();
    // The manager's state changes at once, while the objects are checked after one more frame.
    EXPECT_FALSE(host.manager->isServerActive());
    EXPECT_FALSE(host.manager->isClientActive());
    runFrames({&host, &guest}, 1);
    EXPECT_TRUE(host.players().empty());
    EXPECT_TRUE(host.monsters().empty());
    EXPECT_TRUE(guest.players().empty());
  }
  // The guest takes its turn as the host.
  ASSERT_TRUE(guest.manager->startHost());
  // The roles are swapped, which shows that neither side kept anything from its earlier role.
  ASSERT_TRUE(host.manager->startClient(guest.uri()));
  EXPECT_TRUE(
      runUntil({&host, &guest}, [&] { return host.players().size() == 2 && host.manager->isClientConnected(); }));
}

TEST(NetworkManager, RefusesToStartTwiceOrToSpawnWithoutAServer) {
  NetPeer p("p");
  log::LogCapture capture;
  GameObject& loose = p.manager->instantiate(*p.monster);
  // Refused because no server runs yet. The object stays usable, as the later successful spawn
  // shows.
  EXPECT_FALSE(p.manager->spawn(loose));
  ASSERT_TRUE(p.manager->startHost());
  EXPECT_FALSE(p.manager->startHost());
  // Refused because this peer is already hosting; the address plays no part in it.
  EXPECT_FALSE(p.manager->startClient("enet://127.0.0.1:1"));
  // Built from a registered prefab but without the manager, and spawn accepts only objects that
  // the manager made.
  GameObject& plain = p.monster->instantiate(p.engine.scene());  // not through the manager
  EXPECT_FALSE(p.manager->spawn(plain));
  EXPECT_TRUE(p.manager->spawn(loose));
  // The same object again: the first success makes the second attempt an error.
  EXPECT_FALSE(p.manager->spawn(loose));
  // Exactly one such line, so the refused client start must not be reported as a refused host
  // start.
  EXPECT_EQ(capture.count("NetworkManager: start host refused: stop the running server first"), 1);
  EXPECT_TRUE(capture.containsPart("it was not made by NetworkManager::instantiate"));
  EXPECT_TRUE(capture.containsPart("is already spawned"));
}

TEST(NetworkManager, PrefabsRegisteredAtRunTime) {
  NetPeer host("host"), guest("guest");
  auto bossHost = monsterPrefab(host.engine, "Test/Boss");
  auto bossGuest = monsterPrefab(guest.engine, "Test/Boss");
  // Only the host knows the boss for now. The guest registers its own prefab of that path further
  // down.
  host.manager->registerPrefab(bossHost);
  ASSERT_TRUE(host.manager->startHost());
  ASSERT_TRUE(guest.manager->startClient(host.uri()));
  ASSERT_TRUE(runUntil({&host, &guest}, [&] { return guest.players().size() == 2; }));

  log::LogCapture capture;
  constexpr double kHold = 2;
  // A short hold keeps the test quick, but it must outlast the 24 frames that the boss spends
  // waiting below.
  guest.manager->setSpawnHold(kHold);
  auto rogue = monsterPrefab(host.engine, "Test/Rogue");  // the guest never has this one
  host.manager->registerPrefab(rogue);
  GameObject& never = host.manager->instantiate(*rogue);
  host.manager->spawn(never);
  // Taken after the spawn, which is when the object is known to the session.
  const std::uint32_t neverId = never.getComponent<TestVitals>()->netId();
  // Held a while for its prefab, and what came after it with it; then dropped with its line.
  const double sent = guest.engine.time().unscaledTime();
  // The limit is raised from the default 5 seconds to leave room for the hold.
  ASSERT_TRUE(runUntil(
      {&host, &guest}, [&] { return capture.containsPart("of prefab 'Test/Rogue', which is not registered here"); },
      std::chrono::seconds(20)));
  EXPECT_GE(guest.engine.time().unscaledTime() - sent, kHold);
  EXPECT_EQ(guest.manager->findObject(neverId), nullptr);

  // A spawn that arrives before its prefab is registered waits for it, and the changes sent
  // meanwhile follow it in their order.
  GameObject& early = host.manager->instantiate(*bossHost);
  host.manager->spawn(early);
  const std::uint32_t earlyId = early.getComponent<TestVitals>()->netId();
  runFrames({&host, &guest}, 12);
  // Sent while the guest still holds the spawn, so this change has to wait behind it.
  early.getComponent<TestVitals>()->remainHp.set(1);
  runFrames({&host, &guest}, 12);
  // Without this check the test would also pass if the spawn had not been held at all.
  EXPECT_EQ(guest.manager->findObject(earlyId), nullptr);
  guest.manager->registerPrefab(bossGuest);
  ASSERT_TRUE(runUntil({&host, &guest}, [&] {
    auto* copy = guest.byId<TestVitals>(earlyId);
    // A value of 1 and not the initial 100 shows that the held change was applied after the spawn.
    return copy && copy->remainHp.get() == 1;
  }));
  // The boss was released by the registration and not dropped when the hold ran out.
  EXPECT_FALSE(capture.containsPart("of prefab 'Test/Boss', which is not registered here"));
  // The change was not tried against an object that did not exist yet.
  EXPECT_FALSE(capture.containsPart("state for unknown object"));

  // Cleared on both sides: the player prefab stays, the monsters go.
  host.manager->clearPrefabs();
  guest.manager->clearPrefabs();
  EXPECT_EQ(host.manager->findPrefab("Test/Monster"), nullptr);
  EXPECT_NE(host.manager->findPrefab("Test/Player"), nullptr);
  // Made straight from the prefab and not through the manager, so spawn refuses it although the
  // player prefab is still registered.
  GameObject& afterClear = host.player->instantiate(host.engine.scene());
  EXPECT_FALSE(host.manager->spawn(afterClear));
}

TEST(NetworkManager, AFullHostRefusesAnotherClient) {
  NetPeer host("host"), a("a"), b("b");
  // Must be set before the host starts. The host's own client does not use up the place: with a
  // limit of 1, the host and a are both in, which makes two players.
  host.manager->settings().maxConnections = 1;
  ASSERT_TRUE(host.manager->startHost());
  ASSERT_TRUE(a.manager->startClient(host.uri()));
  ASSERT_TRUE(runUntil({&host, &a}, [&] { return a.players().size() == 2; }));
  // Starting succeeds even though the host is full, because the refusal comes back later over the
  // connection.
  ASSERT_TRUE(b.manager->startClient(host.uri()));
  // The refused client must end up inactive by itself, without a call to stopClient.
  ASSERT_TRUE(runUntil({&host, &a, &b}, [&] { return !b.manager->isClientActive(); }));
  EXPECT_EQ(host.players().size(), 2u);
  EXPECT_TRUE(b.players().empty());
}

}  // namespace
}  // namespace tf::net::test
