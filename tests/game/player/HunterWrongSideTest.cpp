/*
 * Sends hand-built network messages to a side that must not act on them, and checks both the log
 * line and the untouched state. A raw peer first joins a real host as its second player, then
 * plays the server to a real client. Each test advances both ends through one step function. A
 * refusal's log line is awaited before a field is checked, because an unchanged field proves
 * nothing until the message has been handled.
 */
#include "engine/log/LogCapture.h"
#include "engine/net/NetMessageCodec.h"
#include "game/net/TouchSampleCodec.h"
#include "tests/engine/net/RawPeer.h"
#include "tests/engine/net/WaitFor.h"
#include "tests/game/player/HunterPhone.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using net::MessageType;
using net::test::callMessage;
using net::test::RawPeer;
using net::test::waitFor;

// Networked components of the hunter, in tree order: PlayerState, then CorvaneTouchSyn.
constexpr std::uint8_t kSyn = 1;

BinaryWriter syncArgs(int movement) {
  TouchSample s;
  s.movement = movement;
  BinaryWriter a;
  TouchSampleCodec().write(s, a);  // a first sample carries every field
  return a;
}

TEST(HunterWrongSide, ADressingCallSentToTheHostIsLoggedAndDroppedAndOnlyOwnersCommand) {
  test::HunterPhone host("wrong-host");
  ASSERT_TRUE(host.host());
  RawPeer raw;
  ASSERT_TRUE(raw.transport.startClient("enet://127.0.0.1:" + std::to_string(host.network->transport().port())));
  auto step = [&] {
    host.engine.frame();
    raw.poll();
  };
  ASSERT_TRUE(waitFor([&] { return raw.ownPlayer().has_value() && host.players().size() == 2; }, step));
  const std::uint32_t mine = *raw.ownPlayer();
  log::LogCapture capture;
  // This kind of call belongs to the direction from server to client, so the host must only log
  // it, even though it names the sender's own player.
  raw.send(callMessage(MessageType::ClientCall, mine, kSyn, 0, BinaryWriter{}));
  ASSERT_TRUE(waitFor([&] { return capture.contains("RPC RpcClientMakePlayer called on server."); }, step));

  // Dressing somebody else's hunter is refused: commands count only from the owner.
  BinaryWriter gear;
  gear.writeInt32(1203);
  gear.writeInt32(1203);
  gear.writeText("");
  raw.send(callMessage(MessageType::Command, host.player()->netId(), kSyn, 1, gear));
  ASSERT_TRUE(waitFor([&] { return capture.containsPart("CmdInitalMakePlayer on object"); }, step));
  EXPECT_NE(host.syn().armorEquiiped.get(), 1203);
  // Its own hunter it may move.
  raw.send(callMessage(MessageType::Command, mine, kSyn, 0, syncArgs(-2)));
  // The host holds two players, so the raw peer's one is picked out by net id before its movement
  // is watched.
  PlayerState* copy = nullptr;
  for (PlayerState* p : host.players())
    if (p->netId() == mine) copy = p;
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(waitFor([&] { return copy->getComponent<CorvaneTouchSyn>()->targetMovement.get() == -2; }, step));
}

TEST(HunterWrongSide, CommandsArrivingWhereNoServerRunsLogTheirLines) {
  RawPeer server;
  net::TransportSettings s;
  s.address = "127.0.0.1";
  // Port 0 lets the system choose a free port; the client's address below reads the chosen one
  // back.
  s.port = 0;
  server.transport.setSettings(s);
  ASSERT_TRUE(server.transport.startServer());
  test::HunterPhone client("wrong-client");
  ASSERT_TRUE(client.network->startClient("enet://127.0.0.1:" + std::to_string(server.transport.port())));
  auto step = [&] {
    client.engine.frame();
    server.poll();
  };
  ASSERT_TRUE(waitFor([&] { return !server.events.empty(); }, step));
  const net::ConnectionId c = server.events[0].connection;

  // A hunter of somebody else's, spawned with the full state of a fresh one.
  GameObject& model = client.engine.assets().load<Prefab>("Player/Player")->instantiate(client.engine.scene());
  // This instance exists only to supply state bytes. It is inactive, and the hunter under test is
  // the one the client builds from the spawn message.
  model.setActive(false);
  net::SpawnMessage m;
  m.netId = 5;
  m.prefab = "Player/Player";
  m.flags = net::SpawnMessage::kPlayer;
  BinaryWriter spawn;
  net::NetMessageCodec::writeSpawnHeader(spawn, m);
  // The count must equal the number of component states written below, in tree order. A further
  // networked component on the prefab would need a higher count here.
  spawn.writeVarUint(2);
  for (net::NetworkedComponent* nc : model.getComponentsInChildren<net::NetworkedComponent>(true)) {
    BinaryWriter state;
    nc->writeFullState(state);
    spawn.writeBytes(state.data());
  }
  server.send(spawn, c);
  auto spawned = [&] {
    for (PlayerState* p : client.players())
      if (p->netId() == 5) return p;
    return static_cast<PlayerState*>(nullptr);
  };
  ASSERT_TRUE(waitFor([&] { return spawned() != nullptr; }, step));

  log::LogCapture capture;
  server.send(callMessage(MessageType::Command, 5, kSyn, 0, syncArgs(2)), c);
  BinaryWriter gear;
  gear.writeInt32(3);
  gear.writeInt32(3);
  gear.writeText("3|");
  server.send(callMessage(MessageType::Command, 5, kSyn, 1, gear), c);
  ASSERT_TRUE(waitFor(
      [&] {
        return capture.contains("Command CmdClientToServerSync called on client.") &&
               capture.contains("Command CmdInitalMakePlayer called on client.");
      },
      step));
  auto* syn = spawned()->getComponent<CorvaneTouchSyn>();
  // The refused commands carried a movement of 2 and a gear code of 3, so 0 and -1 show that
  // neither was applied.
  EXPECT_EQ(syn->targetMovement.get(), 0);
  EXPECT_EQ(syn->armorEquiiped.get(), -1);
}

}  // namespace
}  // namespace tf
