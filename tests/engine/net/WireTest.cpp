/*
 * Checks the networking layer at the level of its messages, with a real engine on one side and a
 * bare transport client or server on the other. The fixture starts a host, connects the raw peer
 * and waits until both know the raw peer's player. Tests then either change values on the host's
 * player and read the state bytes that arrive, or send hand-built calls and watch the host's log
 * and players. The last test turns the roles round, with a raw server and a real client. Neither
 * side moves unless its frame or poll is run, which until() and run() do in turn.
 */
#include "engine/log/LogCapture.h"
#include "tests/engine/net/NetPeer.h"
#include "tests/engine/net/RawPeer.h"

#include <gtest/gtest.h>

namespace tf::net::test {
namespace {

// A host watched by a bare transport client that records every message it is sent.
class HostOnTheWire : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the raw client goes before the host it is connected
  // to.
  NetPeer host{"host"};
  RawPeer raw;

  void SetUp() override {
    ASSERT_TRUE(host.manager->startHost());
    ASSERT_TRUE(raw.transport.startClient(host.uri()));
    // Waits for both the raw peer's player id and the host's second player. The tests dereference
    // ownPlayer() without a check and rely on this.
    ASSERT_TRUE(until([&] { return raw.ownPlayer().has_value() && host.players().size() == 2; }));
  }
  // Gives up after waitFor's default limit of five seconds, so a message that does not come fails
  // the test and does not hang it.
  bool until(const std::function<bool()>& done) {
    return waitFor(done, [&] {
      host.engine.frame();
      raw.poll();
    });
  }
  // Runs a fixed number of frames with no condition, for tests that count messages or expect none.
  // The short sleep sits between the host's frame and the raw poll to give the datagrams time to
  // arrive.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      host.engine.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      raw.poll();
    }
  }
  // The host's own object for the raw peer's player, where commands sent by the raw peer take
  // effect.
  TestPlayer& rawPlayerOnHost() { return *host.byId<TestPlayer>(*raw.ownPlayer()); }
};

TEST_F(HostOnTheWire, TheSpawnCarriesEveryValueInOrder) {
  TestPlayer& p = *host.localPlayer();
  std::optional<SpawnMessage> spawn;
  // The raw peer is sent a spawn for its own player as well, so the host's is picked out by id.
  for (const SpawnMessage& s : raw.received<SpawnMessage>())
    if (s.netId == p.netId()) spawn = s;
  ASSERT_TRUE(spawn);
  EXPECT_EQ(spawn->prefab, "Test/Player");
  EXPECT_EQ(spawn->flags, SpawnMessage::kPlayer);  // a player, not ours
  ASSERT_EQ(spawn->states.size(), 1u);
  // The state has no markers between values, so the reads must follow the order in which they were
  // written. The three floats together are one value, which makes six values for bits 0 to 5. The
  // final expectEnd() catches a value too many.
  BinaryReader r(spawn->states[0]);
  EXPECT_EQ(r.readInt32(), 0);
  EXPECT_EQ(r.readFloat(), 0.0f);
  EXPECT_FALSE(r.readBool());
  EXPECT_EQ(r.readFloat(), 0.0f);
  EXPECT_EQ(r.readFloat(), 0.0f);
  EXPECT_EQ(r.readFloat(), 0.0f);
  EXPECT_EQ(r.readText(), "");
  EXPECT_EQ(r.readInt32(), -1);
  EXPECT_TRUE(r.expectEnd());
}

TEST_F(HostOnTheWire, AChangeOfBits1And4CarriesOnlyThoseValues) {
  TestPlayer& p = *host.localPlayer();
  raw.events.clear();
  // No frame runs between the two changes, so they are due together and must share one message
  // with one entry.
  p.speed.set(7.5f);    // bit 1
  p.label.set("2|9|");  // bit 4
  ASSERT_TRUE(until([&] { return !raw.received<StateMessage>().empty(); }));
  const auto states = raw.received<StateMessage>();
  ASSERT_EQ(states.size(), 1u);
  ASSERT_EQ(states[0].entries.size(), 1u);
  const StateEntry& e = states[0].entries[0];
  EXPECT_EQ(e.netId, p.netId());
  EXPECT_EQ(e.component, 0);
  BinaryReader r(e.delta);
  // The delta starts with a mask of the changed values, here 2 + 16 = 18, and then holds those
  // values in bit order.
  EXPECT_EQ(r.readUint64(), (1u << 1) | (1u << 4));
  EXPECT_EQ(r.readFloat(), 7.5f);
  EXPECT_EQ(r.readText(), "2|9|");
  EXPECT_TRUE(r.expectEnd());
}

TEST_F(HostOnTheWire, SettingTheSameValueSendsNothing) {
  TestPlayer& p = *host.localPlayer();
  p.number.set(3);
  p.label.set("same");
  // The first values must have gone out before the list is cleared, or their own state message
  // would be taken for one caused by the repeated writes.
  ASSERT_TRUE(until([&] { return !raw.received<StateMessage>().empty(); }));
  raw.events.clear();
  for (int i = 0; i < 30; ++i) {  // five sync intervals of identical writes
    p.number.set(3);
    p.label.set("same");
    p.counter.set(-1);
    run(1);
  }
  // Looks at messages of all types, so the quiet stretch must be free of more than state messages.
  EXPECT_TRUE(raw.messages().empty());
  // A real change still goes out, and alone.
  p.counter.set(0);
  ASSERT_TRUE(until([&] { return !raw.received<StateMessage>().empty(); }));
  BinaryReader r(raw.received<StateMessage>()[0].entries[0].delta);
  EXPECT_EQ(r.readUint64(), 1u << 5);
}

TEST_F(HostOnTheWire, ChangesGoOutAtTheSyncIntervalNotEveryFrame) {
  TestPlayer& p = *host.localPlayer();
  run(7);  // past any sync that was due at the start
  raw.events.clear();
  for (int frame = 0; frame < 60; ++frame) {  // one second of frames, a change in every one
    // The values run from 100 to 159, so each state tells which frame it was taken in.
    p.number.set(frame + 100);
    run(1);
  }
  // A few more frames let a state sent at the end arrive before counting.
  run(3);
  const auto states = raw.received<StateMessage>();
  // 0.1 s at 60 frames a second: about ten states, never one a frame
  EXPECT_GE(states.size(), 9u);
  // 60 frames at six frames an interval give ten states; one more or less depends on where in an
  // interval the count begins.
  EXPECT_LE(states.size(), 11u);
  // One below the first value written, so the first state passes the strict comparison too.
  int previous = 99;
  for (const StateMessage& st : states) {  // each carries the newest value of its moment
    BinaryReader r(st.entries[0].delta);
    EXPECT_EQ(r.readUint64(), 1u);
    const int v = r.readInt32();
    EXPECT_GT(v, previous);
    previous = v;
  }
}

TEST_F(HostOnTheWire, ClientCallArrivingAtTheServerIsLoggedAndDropped) {
  log::LogCapture capture;
  BinaryWriter args;
  args.writeInt32(5);
  // The two zeros choose component 0 and call 0 of the raw peer's player. A ClientCall is meant to
  // run on clients, but here a client sends it to the server.
  raw.send(callMessage(MessageType::ClientCall, *raw.ownPlayer(), 0, 0, args));
  ASSERT_TRUE(until([&] { return capture.contains("RPC RpcPing called on server."); }));
  EXPECT_TRUE(rawPlayerOnHost().pings.empty());
  EXPECT_TRUE(host.localPlayer()->pings.empty());
}

TEST_F(HostOnTheWire, AnUnknownIdInAReferenceReadsAsNoObject) {
  // The arguments follow the order of CmdAll: an int, a float, a bool, three floats for one
  // vector, a text and an object reference sent as its id.
  BinaryWriter args;
  args.writeInt32(1);
  args.writeFloat(2);
  args.writeBool(true);
  for (int k = 0; k < 3; ++k) args.writeFloat(0);
  args.writeText("ref");
  args.writeVarUint(9999);  // nobody has this id
  raw.send(callMessage(MessageType::Command, *raw.ownPlayer(), 0, 0, args));
  ASSERT_TRUE(until([&] { return rawPlayerOnHost().commands.size() == 1; }));
  EXPECT_EQ(rawPlayerOnHost().commands[0].s, "ref");
  // The command still runs. An unknown id gives a null reference, so the code of a command must be
  // ready for one.
  EXPECT_EQ(rawPlayerOnHost().commands[0].ref, nullptr);
}

TEST_F(HostOnTheWire, MalformedMessagesAreDroppedAndLoggedAndTheConnectionGoesOn) {
  const std::uint32_t me = *raw.ownPlayer();
  BinaryWriter shortArgs;
  shortArgs.writeInt32(1);  // CmdAll wants six arguments
  BinaryWriter extra;
  extra.writeInt32(1);
  extra.writeFloat(2);
  extra.writeBool(false);
  for (int k = 0; k < 3; ++k) extra.writeFloat(0);
  extra.writeText("x");
  extra.writeVarUint(0);
  // Copies the well-formed arguments before adding the extra byte, so extra itself stays valid for
  // the later cases and the final call.
  BinaryWriter tooLong = extra;
  tooLong.writeUint8(0);  // one byte past the last argument
  struct Case {
    // Both the trace label and the part of the log line that the case must produce.
    const char* what;
    BinaryWriter message;
  };
  BinaryWriter unknownType;
  unknownType.writeUint8(99);
  BinaryWriter spawnFromClient;
  // The message is a despawn, which a client may not send either.
  NetMessageCodec::writeDespawn(spawnFromClient, me);
  std::vector<Case> cases = {
      {"unknown message type 99", unknownType},
      {"arguments of CmdAll", callMessage(MessageType::Command, me, 0, 0, shortArgs)},
      {"arguments of CmdAll", callMessage(MessageType::Command, me, 0, 0, tooLong)},
      {"names component 3", callMessage(MessageType::Command, me, 3, 0, extra)},
      {"names command 9", callMessage(MessageType::Command, me, 0, 9, extra)},
      {"only a server sends", spawnFromClient},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case. Two cases expect the same text, and with a shared capture the
    // second would pass on the first one's line.
    log::LogCapture capture;
    raw.send(c.message);
    ASSERT_TRUE(until([&] { return capture.containsPart(c.what); }));
    for (const auto& e : capture.entries()) EXPECT_NE(e.level, log::Level::Info);
  }
  EXPECT_TRUE(rawPlayerOnHost().commands.empty());
  // The same arguments in a well-formed call now run over the same connection, which shows that
  // the bad messages did not close it.
  raw.send(callMessage(MessageType::Command, me, 0, 0, extra));
  ASSERT_TRUE(until([&] { return rawPlayerOnHost().commands.size() == 1; }));
}

// A bare server spawns a player on a real client and then sends it a command.
TEST(ClientOnTheWire, CommandArrivingWhereNoServerRunsLogsTheLine) {
  RawPeer server;
  ASSERT_TRUE(server.startServer());
  NetPeer client("client");
  ASSERT_TRUE(client.manager->startClient("enet://127.0.0.1:" + std::to_string(server.transport.port())));
  auto step = [&] {
    client.engine.frame();
    server.poll();
  };
  ASSERT_TRUE(waitFor([&] { return !server.events.empty(); }, step));
  const ConnectionId c = server.events[0].connection;

  // The scratch peer starts neither host nor client; it only supplies a player whose state can be
  // written.
  NetPeer scratch("scratch");  // a real component writes the full state the spawn needs
  GameObject& model = scratch.player->instantiate(scratch.engine.scene());
  BinaryWriter state;
  model.getComponent<TestPlayer>()->writeFullState(state);
  SpawnMessage m;
  m.netId = 5;
  m.prefab = "Test/Player";
  // Marked as a player but not as the receiver's own, which is why isLocalPlayer() is false at the
  // end.
  m.flags = SpawnMessage::kPlayer;
  BinaryWriter spawn;
  // The spawn is built by hand in wire order: the header, the number of component states, then the
  // one state.
  NetMessageCodec::writeSpawnHeader(spawn, m);
  spawn.writeVarUint(1);
  spawn.writeBytes(state.data());
  server.send(spawn, c);
  // The command names object 5, so the client must have spawned it first.
  ASSERT_TRUE(waitFor([&] { return client.byId<TestPlayer>(5) != nullptr; }, step));

  log::LogCapture capture;
  BinaryWriter args;
  args.writeInt32(1);
  args.writeFloat(2);
  args.writeBool(true);
  for (int k = 0; k < 3; ++k) args.writeFloat(0);
  args.writeText("");
  args.writeVarUint(0);
  // Commands go from client to server; sent the other way, the call must be logged and not run.
  server.send(callMessage(MessageType::Command, 5, 0, 0, args), c);
  ASSERT_TRUE(waitFor([&] { return capture.contains("Command CmdAll called on client."); }, step));
  EXPECT_TRUE(client.byId<TestPlayer>(5)->commands.empty());
  EXPECT_FALSE(client.byId<TestPlayer>(5)->isLocalPlayer());
}

}  // namespace
}  // namespace tf::net::test
