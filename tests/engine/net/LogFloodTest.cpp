// Outside senders repeating bad input at will: the log must stay small, count what it did not
// write, and the edge must go on serving well-formed traffic.
#include "engine/log/LogCapture.h"
#include "engine/net/DiscoveryRecord.h"
#include "engine/net/LanDiscovery.h"
#include "engine/net/NetworkClient.h"
#include "tests/engine/net/LobbyRecords.h"
#include "tests/engine/net/NetPeer.h"
#include "tests/engine/net/RawPeer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

namespace tf::net::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint32_t kLoopback = 0x7F000001;

struct LogSize {
  std::size_t lines = 0;
  std::size_t bytes = 0;  // one line each, newline included
};

LogSize sizeOf(const log::LogCapture& capture) {
  LogSize s;
  for (const log::Entry& e : capture.entries()) {
    ++s.lines;
    s.bytes += e.text.size() + 1;
  }
  return s;
}

// Lines that contain `part`, each written one counting once and each summary counting its number.
std::uint64_t accountedFor(const log::LogCapture& capture, std::string_view part) {
  static const std::regex summary(R"(^Repeated (\d+) more times? from .+ in \d+ s: )");
  std::uint64_t n = 0;
  for (const log::Entry& e : capture.entries()) {
    if (e.text.find(part) == std::string::npos) continue;
    std::smatch m;
    n += std::regex_search(e.text, m, summary) ? std::stoull(m[1].str()) : 1;
  }
  return n;
}

void report(const char* flood, std::size_t datagrams, const LogSize& s) {
  std::printf("[ log size ] %s: %zu bad inputs -> %zu lines, %zu bytes\n", flood, datagrams, s.lines, s.bytes);
  ::testing::Test::RecordProperty(std::string(flood) + " bytes", static_cast<int>(s.bytes));
}

TEST(LogFlood, TheDiscoveryPortUnderAFloodLogsAFewLinesAndCountsTheRest) {
  log::LogCapture capture;  // outlives the advertiser, whose last summaries come at its end
  std::size_t answered = 0;
  UdpSocket raw;
  ASSERT_TRUE(raw.open(Endpoint{kLoopback, 0}, {}));
  Bytes buffer(2048);
  constexpr int kRounds = 1000;  // three bad datagrams a round
  {
    DiscoverySettings s;
    s.port = 0;
    LanDiscovery host(s);
    ASSERT_TRUE(host.advertise([&](BinaryReader& r, const Endpoint& from) {
      std::optional<LobbyRequest> ask;
      if (readRecord(r, ask)) host.answer(from, [](BinaryWriter& w) { w.writeBool(false); });
    }));
    const Endpoint port{kLoopback, host.advertisedPort()};
    BinaryWriter header;
    LanDiscovery::writeHeader(header, LanDiscovery::Kind::Request, s.handshake);
    Bytes brokenRecord = header.data();
    brokenRecord.push_back(2);  // a presence flag that is neither 0 nor 1
    const Bytes foreign{'h', 'e', 'l', 'l', 'o'};
    const Bytes oversized(s.maxPacketSize + 1, 'x');
    capture.clear();
    for (int round = 0; round < kRounds; ++round) {
      ASSERT_TRUE(raw.sendTo(port, brokenRecord));
      ASSERT_TRUE(raw.sendTo(port, foreign));
      ASSERT_TRUE(raw.sendTo(port, oversized));
      if (round % 20 == 19) host.update(0);  // drain well before the socket buffer fills
    }
    host.update(0);
    // Still serving: a proper request from the same sender is answered.
    Bytes good = header.data();
    good.insert(good.end(), {1, 3, '1', '.', '0'});
    ASSERT_TRUE(raw.sendTo(port, good));
    ASSERT_TRUE(waitFor([&] { return answered > 0; },
                        [&] {
                          host.update(0);
                          if (raw.receive(buffer)) ++answered;
                        }));
  }
  const LogSize size = sizeOf(capture);
  report("discovery port flood", 3 * kRounds, size);
  EXPECT_LE(size.lines, 40u);
  EXPECT_LE(size.bytes, 8u * 1024);
  EXPECT_EQ(accountedFor(capture, "Malformed discovery request"), static_cast<std::uint64_t>(kRounds));
  EXPECT_EQ(accountedFor(capture, "larger than"), static_cast<std::uint64_t>(kRounds));
  EXPECT_EQ(accountedFor(capture, "ignored a foreign datagram"), static_cast<std::uint64_t>(kRounds));
}

TEST(LogFlood, AConnectionSendingMalformedMessagesLogsAFewLinesAndCountsTheRest) {
  log::LogCapture capture;
  auto host = std::make_unique<NetPeer>("host");
  ASSERT_TRUE(host->manager->startHost());
  RawPeer raw;
  ASSERT_TRUE(raw.transport.startClient(host->uri()));
  auto step = [&] {
    host->engine.frame();
    raw.poll();
  };
  ASSERT_TRUE(waitFor([&] { return raw.ownPlayer().has_value(); }, step));
  const std::uint32_t me = *raw.ownPlayer();
  TestPlayer& mine = *host->byId<TestPlayer>(me);

  BinaryWriter unknownType;
  unknownType.writeUint8(99);
  BinaryWriter shortArgs;
  shortArgs.writeInt32(1);
  BinaryWriter pingArgs;
  pingArgs.writeInt32(5);
  BinaryWriter goodArgs;
  goodArgs.writeInt32(1);
  goodArgs.writeFloat(2);
  goodArgs.writeBool(false);
  for (int k = 0; k < 3; ++k) goodArgs.writeFloat(0);
  goodArgs.writeText("x");
  goodArgs.writeVarUint(0);
  const BinaryWriter bad[] = {unknownType, callMessage(MessageType::Command, me, 0, 0, shortArgs),
                              callMessage(MessageType::ClientCall, me, 0, 0, pingArgs)};
  const BinaryWriter good = callMessage(MessageType::Command, me, 0, 0, goodArgs);

  constexpr int kBatches = 10, kPerBatch = 100;  // three bad messages each
  capture.clear();
  for (int batch = 0; batch < kBatches; ++batch) {
    for (int i = 0; i < kPerBatch; ++i)
      for (const BinaryWriter& m : bad) raw.send(m);
    raw.send(good);  // reliable and ordered: once it has run, the batch before it was read
    ASSERT_TRUE(waitFor([&] { return mine.commands.size() == static_cast<std::size_t>(batch + 1); }, step));
  }
  host.reset();  // the host's last summaries
  const LogSize size = sizeOf(capture);
  report("connection flood", 3 * kBatches * kPerBatch, size);
  EXPECT_LE(size.lines, 40u);
  EXPECT_LE(size.bytes, 8u * 1024);
  const auto sent = static_cast<std::uint64_t>(kBatches * kPerBatch);
  EXPECT_EQ(accountedFor(capture, "unknown message type 99"), sent);
  EXPECT_EQ(accountedFor(capture, "Malformed arguments of CmdAll"), sent);
  EXPECT_EQ(accountedFor(capture, "RPC RpcPing called on server."), sent);
  EXPECT_TRUE(capture.contains("RPC RpcPing called on server."));  // the required line itself, as it is
}

// A bare server and a real client of it: the server sends whatever the test forges.
class HostileServer : public ::testing::Test {
 protected:
  log::LogCapture capture;  // declared first: it sees the client's last summaries
  RawPeer server;
  std::unique_ptr<NetPeer> client_ = std::make_unique<NetPeer>("client");
  ConnectionId connection = 0;
  BinaryWriter playerState;

  void SetUp() override {
    ASSERT_TRUE(server.startServer());
    ASSERT_TRUE(client().manager->startClient("enet://127.0.0.1:" + std::to_string(server.transport.port())));
    ASSERT_TRUE(until([&] { return !server.events.empty(); }));
    connection = server.events[0].connection;
    client().player->instantiate(client().engine.scene()).getComponent<TestPlayer>()->writeFullState(playerState);
    capture.clear();
  }
  NetPeer& client() { return *client_; }
  void step() {
    client().engine.frame();
    server.poll();
  }
  bool until(const std::function<bool()>& done) {
    return waitFor(done, [&] { step(); });
  }
  void spawn(std::uint32_t netId, const std::string& prefab) {
    SpawnMessage m;
    m.netId = netId;
    m.prefab = prefab;
    BinaryWriter w;
    NetMessageCodec::writeSpawnHeader(w, m);
    w.writeVarUint(1);
    w.writeBytes(playerState.data());
    server.send(w, connection);
  }
  void despawn(std::uint32_t netId) {
    BinaryWriter w;
    NetMessageCodec::writeDespawn(w, netId);
    server.send(w, connection);
  }
};

// Objects of prefabs this peer does not have, with text made to forge log lines.
TEST_F(HostileServer, UnknownPrefabsAreLoggedEscapedAndRememberedWithinABound) {
  const std::uint32_t kSpawns = NetworkClient::kMaxFailedSpawns + 200;
  capture.clear();
  for (std::uint32_t id = 1; id <= kSpawns; ++id) {
    spawn(id, "Boss\n[error] fake line\x1b[2J\xe2\x80\xae");
    if (id % 100 == 0) step();
  }
  // The oldest are forgotten, the newest remembered: removing them tells which is which.
  const std::uint32_t oldest = 1, newest = kSpawns;
  despawn(oldest);
  despawn(newest);
  spawn(kSpawns + 1, "Test/Player");  // ordered after the rest: once it is here, all were read
  ASSERT_TRUE(until([&] { return client().byId<TestPlayer>(kSpawns + 1) != nullptr; }));
  EXPECT_TRUE(capture.contains(fmt::format("NetworkClient: the server removed object {}, which is not here", oldest)));
  EXPECT_FALSE(capture.containsPart(fmt::format("removed object {},", newest)));
  client_.reset();
  for (const log::Entry& e : capture.entries()) {
    EXPECT_EQ(e.text.find_first_of("\n\x1b"), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("\xe2\x80\xae"), std::string::npos) << e.text;
  }
  EXPECT_TRUE(
      capture.contains("NetworkClient: object 1 is of prefab 'Boss\\n[error] fake line\\x1b[2J\\u{202e}', "
                       "which is not registered here; dropped"));
  EXPECT_EQ(accountedFor(capture, "which is not registered here"), kSpawns);
  EXPECT_LE(sizeOf(capture).lines, 20u);
}

// Commands arriving at a client log a required line each; a flood of one must not hide another.
TEST_F(HostileServer, AFloodOfOneWrongSideCommandDoesNotHideTheLineOfAnother) {
  spawn(5, "Test/Player");
  ASSERT_TRUE(until([&] { return client().byId<TestPlayer>(5) != nullptr; }));
  const BinaryWriter none;
  for (int i = 0; i < 200; ++i) server.send(callMessage(MessageType::Command, 5, 0, 1, none), connection);  // CmdSync
  server.send(callMessage(MessageType::Command, 5, 0, 0, none), connection);                                // CmdAll
  ASSERT_TRUE(until([&] { return capture.contains("Command CmdAll called on client."); }));
  EXPECT_EQ(capture.count("Command CmdSync called on client."), 5);
  client_.reset();
  EXPECT_TRUE(capture.containsPart("Repeated 195 more times from the server in "));
}

}  // namespace
}  // namespace tf::net::test
