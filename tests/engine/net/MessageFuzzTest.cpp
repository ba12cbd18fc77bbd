/*
 * Random and damaged message bytes go first through the decoders directly, by way of feedMessage,
 * and then over real sockets at a running host and a running client. Both tests start from
 * seedMessages, whose order matters because later code picks entries by index, and mutate damages
 * copies of them. The random generators have fixed seeds, so a failing round can be run again with
 * the same standard library. The live test ends with well-formed messages, which show that both
 * peers still do their work.
 */
#include "engine/log/LogCapture.h"
#include "tests/engine/net/MessageFeed.h"
#include "tests/engine/net/RawPeer.h"

#include <gtest/gtest.h>

#include <random>

namespace tf::net::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Real messages of every kind, as the host's components write them.
std::vector<Bytes> seedMessages() {
  // The order of the results is relied on below: 0 is the spawn, 1 the state, 2 the command, 3 the
  // client call and 4 the despawn. Object id 3 is used in each of them.
  TestPlayer p;
  p.number.set(7);
  p.label.set("seed|");
  p.where.set({1, 2, 3});
  std::vector<Bytes> out;
  BinaryWriter full, delta, w;
  p.writeFullState(full);
  p.writeChanges(delta);
  SpawnMessage s;
  s.netId = 3;
  s.prefab = "Test/Player";
  s.flags = SpawnMessage::kPlayer;
  NetMessageCodec::writeSpawnHeader(w, s);
  // One component state follows the header, matching the single networked component of the player
  // prefab.
  w.writeVarUint(1);
  w.writeBytes(full.data());
  out.push_back(w.take());
  NetMessageCodec::writeStateStart(w);
  NetMessageCodec::writeStateEntry(w, 3, 0, delta.data());
  // The second entry names object 300, an id too large for one byte.
  NetMessageCodec::writeStateEntry(w, 300, 0, delta.data());
  out.push_back(w.take());
  BinaryWriter args;
  // The arguments follow the signature of cmdAll: int, float, bool, three floats for the Vec3,
  // text, and last the id of the referenced object. They must stay in step with it, or the good
  // command sent by the live test no longer runs.
  args.writeInt32(1);
  args.writeFloat(2);
  args.writeBool(true);
  for (int k = 0; k < 3; ++k) args.writeFloat(0);
  args.writeText("Jäger");
  args.writeVarUint(3);
  out.push_back(callMessage(MessageType::Command, 3, 0, 0, args).take());
  // The same arguments are more than the single int that rpcPing declares.
  out.push_back(callMessage(MessageType::ClientCall, 3, 0, 0, args).take());
  NetMessageCodec::writeDespawn(w, 3);
  out.push_back(w.take());
  return out;
}

// Makes one to four edits on a copy. An edit can empty the message, so the later ones must cope
// with a size of zero.
Bytes mutate(const Bytes& seed, std::mt19937& rng) {
  Bytes b = seed;
  std::uniform_int_distribution<int> kind(0, 4), byte(0, 255);
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    // The empty case needs its own branch because a remainder by zero is undefined. Position 0 is
    // still valid for the insert below.
    const std::size_t at = b.empty() ? 0 : rng() % b.size();
    switch (kind(rng)) {
      case 0:
        if (!b.empty()) b[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:
        if (!b.empty()) b[at] = static_cast<std::uint8_t>(byte(rng));
        break;
      // The position is below the size, so this shortens a non-empty message; position 0 leaves
      // nothing.
      case 2: b.resize(at); break;  // truncate
      case 3: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(byte(rng))); break;
      default:
        if (!b.empty()) b[at] = 0xFF;
        break;  // long varints, huge lengths
    }
  }
  return b;
}

TEST(MessageFuzz, RandomAndMutatedBytesNeverEscapeTheInput) {
  std::mt19937 rng(20261223);
  const std::vector<Bytes> seeds = seedMessages();
  // One player takes the input of all rounds, so later bytes meet whatever values the earlier ones
  // left behind.
  TestPlayer player;
  int decodedAtAll = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes b;
    // Even rounds use up to 39 random bytes with a first byte from 1 to 5, odd rounds use a
    // mutated seed.
    if (round % 2 == 0) {
      b.resize(rng() % 40);
      for (auto& x : b) x = static_cast<std::uint8_t>(rng());
      if (!b.empty()) b[0] = static_cast<std::uint8_t>(1 + rng() % 5);  // mostly our types
    } else {
      b = mutate(seeds[rng() % seeds.size()], rng);
    }
    ASSERT_TRUE(feedMessage(b, player)) << "round " << round;
    // feedMessage also returns true for bytes that do not decode, so a second decode is needed to
    // count the ones that got through.
    decodedAtAll += NetMessageCodec::decode(b, "count").has_value();
  }
  // The mutations must reach past the framing often, or the components are not being fuzzed.
  EXPECT_GT(decodedAtAll, 2000);
}

// The same bytes at live peers: both keep working afterwards.
TEST(MessageFuzz, LivePeersSurviveMutatedMessages) {
  std::mt19937 rng(7);
  const std::vector<Bytes> seeds = seedMessages();

  NetPeer host("host");
  ASSERT_TRUE(host.manager->startHost());
  RawPeer attacker;
  ASSERT_TRUE(attacker.transport.startClient(host.uri()));
  auto stepHost = [&] {
    host.engine.frame();
    attacker.poll();
  };
  // The raw client learns its player's id from the spawn message flagged as both player and owned;
  // the commands below need that id.
  ASSERT_TRUE(waitFor([&] { return attacker.ownPlayer().has_value(); }, stepHost));
  const std::uint32_t me = *attacker.ownPlayer();

  RawPeer fakeServer;
  ASSERT_TRUE(fakeServer.startServer());
  NetPeer victim("victim");
  ASSERT_TRUE(victim.manager->startClient("enet://127.0.0.1:" + std::to_string(fakeServer.transport.port())));
  auto stepClient = [&] {
    victim.engine.frame();
    fakeServer.poll();
  };
  ASSERT_TRUE(waitFor([&] { return victim.manager->isClientConnected() && !fakeServer.events.empty(); }, stepClient));
  // The engine client is the only one that connects here, so the first event carries its
  // connection id.
  const ConnectionId victimId = fakeServer.events[0].connection;
  fakeServer.transport.send(victimId, seeds[0]);  // object 3 exists on the victim
  ASSERT_TRUE(waitFor([&] { return victim.byId<TestPlayer>(3) != nullptr; }, stepClient));

  {
    log::LogCapture quiet;  // hundreds of expected error lines
    for (int i = 0; i < 400; ++i) {
      Bytes b = mutate(seeds[rng() % seeds.size()], rng);
      // aim the host's copy at the attacker's own player, so ownership passes and arguments are read
      if (b.size() > 1 && (b[0] == 4 || b[0] == 5)) b[1] = static_cast<std::uint8_t>(me);
      attacker.transport.send(Transport::kServerConnection, b);
      fakeServer.transport.send(victimId, b);
      // Both sides step once per 20 messages, so a frame can meet a whole batch of damaged input.
      // The 20 extra steps after the loop let the remaining messages arrive.
      if (i % 20 == 0) {
        stepHost();
        stepClient();
      }
    }
    for (int i = 0; i < 20; ++i) {
      stepHost();
      stepClient();
    }
  }
  ASSERT_TRUE(host.manager->isServerActive());
  // The attacker's connection is still served: a well-formed command of its own runs.
  TestPlayer& onHost = *host.byId<TestPlayer>(me);
  // Mutated commands that still decoded may have run already, so the check is for one more than
  // this count and not for a total of 1.
  const std::size_t before = onHost.commands.size();
  Bytes good = seeds[2];
  // The cast keeps the low 8 bits of the id, which is enough while ids in a fresh session are
  // small.
  good[1] = static_cast<std::uint8_t>(me);
  attacker.transport.send(Transport::kServerConnection, good);
  ASSERT_TRUE(waitFor([&] { return onHost.commands.size() == before + 1; }, stepHost));
  // And the victim still applies what its server sends, if object 3 survived the barrage.
  if (!victim.byId<TestPlayer>(3)) {
    // A mutated or intact despawn may have removed object 3, and the state sent below needs it to
    // exist.
    fakeServer.transport.send(victimId, seeds[0]);
    ASSERT_TRUE(waitFor([&] { return victim.byId<TestPlayer>(3) != nullptr; }, stepClient));
  }
  BinaryWriter w, delta;
  TestPlayer source;
  // The counter is the one value set on this fresh player, and 77 differs from its initial -1.
  source.counter.set(77);
  source.writeChanges(delta);
  NetMessageCodec::writeStateStart(w);
  NetMessageCodec::writeStateEntry(w, 3, 0, delta.data());
  fakeServer.transport.send(victimId, w.data());
  EXPECT_TRUE(waitFor([&] { return victim.byId<TestPlayer>(3) && victim.byId<TestPlayer>(3)->counter.get() == 77; },
                      stepClient));
}

}  // namespace
}  // namespace tf::net::test
