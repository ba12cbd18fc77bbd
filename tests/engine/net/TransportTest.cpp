/*
 * Runs real transports against each other over the loopback address and checks what each side
 * reports. A Peer pairs a transport with the list of events it has gathered, and its helpers
 * answer questions by scanning that list. The tests move things forward by polling: waitFor calls
 * a step that polls the peers until a condition holds, so a peer left out of the step gathers no
 * events. A usual test starts the server, builds the client's address from the port the server
 * really got, waits for the connection, then sends, stops or overloads. The last test covers
 * address parsing alone, without a transport.
 */
#include "engine/log/LogCapture.h"
#include "engine/net/Transport.h"
#include "engine/net/Uri.h"
#include "tests/engine/net/Loopback.h"
#include "tests/engine/net/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace tf::net {
namespace {

using test::loopbackServer;
using test::waitFor;
using Bytes = std::vector<std::uint8_t>;

// A transport with the events it has seen so far.
struct Peer {
  // The transport is polled into the list below, which is not cleared between polls, so the
  // helpers see the whole history of the peer.
  Transport transport;
  std::vector<TransportEvent> events;
  explicit Peer(TransportSettings s = {}) : transport(std::move(s)) {}
  void poll() { transport.poll(events); }
  // Counts over all events since the peer was made, so waiting for a count of 1 also works when
  // the event came in an earlier poll.
  int count(TransportEvent::Type t) const {
    int n = 0;
    // The comparison yields a bool, which adds 0 or 1.
    for (const auto& e : events) n += e.type == t;
    return n;
  }
  // Copies the payloads of all Message events in arrival order, whatever connection they came
  // from. Each call builds a new vector, so the index into the result is the place in the order of
  // arrival.
  std::vector<Bytes> messages() const {
    std::vector<Bytes> out;
    for (const auto& e : events)
      if (e.type == TransportEvent::Type::Message) out.push_back(e.data);
    return out;
  }
};

// Puts the low 16 bits of the number into two bytes, low byte first, and closes with a fixed byte.
// For 1005, which is 0x3ED, the bytes are ED 03 5A. Numbers stay distinct below 65536, well above
// what the tests send.
Bytes numbered(std::uint32_t i) { return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0x5A}; }

// Reads the port at the time of the call, so the server must already be started when it was set to
// take a free port.
std::string uriOf(const Transport& server) { return "enet://127.0.0.1:" + std::to_string(server.port()); }

// One step of both peers, for waitFor.
std::function<void()> pumping(Peer& a, Peer& b) {
  // The function holds references to both peers, so they must outlive it. A lasting copy such as
  // pumpBoth is therefore made after both peers.
  return [&a, &b] {
    a.poll();
    b.poll();
  };
}

TEST(Transport, ServerOnAFreePortAndAClientExchangeOrderedMessages) {
  Peer server(loopbackServer());
  ASSERT_TRUE(server.transport.startServer());
  ASSERT_NE(server.transport.port(), 0);
  EXPECT_EQ(server.transport.serverUri(), uriOf(server.transport));

  Peer client;
  ASSERT_TRUE(client.transport.startClient(uriOf(server.transport)));
  const auto pumpBoth = pumping(server, client);
  // The two ends learn of the connection in separate polls, so both are waited for. With the
  // client's side alone, the server's event list could still be empty when its first event is read
  // below.
  ASSERT_TRUE(
      waitFor([&] { return client.transport.clientConnected() && server.transport.connectionCount() == 1; }, pumpBoth));
  ASSERT_EQ(server.count(TransportEvent::Type::Connected), 1);
  const ConnectionId id = server.events[0].connection;

  constexpr std::uint32_t kCount = 300;
  for (std::uint32_t i = 0; i < kCount; ++i) {
    // The two directions use separate number ranges, 0 to 299 up and 1000 to 1299 down, so a
    // message delivered to the wrong side would not match.
    ASSERT_TRUE(client.transport.send(Transport::kServerConnection, numbered(i)));
    ASSERT_TRUE(server.transport.send(id, numbered(i + 1000)));
  }
  ASSERT_TRUE(
      waitFor([&] { return server.messages().size() == kCount && client.messages().size() == kCount; }, pumpBoth));
  // Comparing by index proves the order as well as the content: two swapped messages would fail at
  // both places.
  for (std::uint32_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(server.messages()[i], numbered(i));
    EXPECT_EQ(client.messages()[i], numbered(i + 1000));
  }
  for (const auto& e : server.events) EXPECT_EQ(e.connection, id);

  client.transport.stop();
  // The server learns that the client left through its own polls, so the count is waited for and
  // not read right after stop().
  ASSERT_TRUE(waitFor([&] { return server.count(TransportEvent::Type::Disconnected) == 1; }, pumpBoth));
  EXPECT_EQ(server.transport.connectionCount(), 0u);
}

TEST(Transport, ServerDisconnectIsSeenByTheClient) {
  Peer server(loopbackServer());
  ASSERT_TRUE(server.transport.startServer());
  Peer client;
  ASSERT_TRUE(client.transport.startClient(uriOf(server.transport)));
  const auto pumpBoth = pumping(server, client);
  ASSERT_TRUE(
      waitFor([&] { return server.transport.connectionCount() == 1 && client.transport.clientConnected(); }, pumpBoth));
  server.transport.stop();
  ASSERT_TRUE(waitFor([&] { return client.count(TransportEvent::Type::Disconnected) == 1; }, pumpBoth));
  EXPECT_FALSE(client.transport.clientConnected());
  // With the connection gone, send() reports failure through its result.
  EXPECT_FALSE(client.transport.send(Transport::kServerConnection, numbered(1)));
}

TEST(Transport, AFullServerRefusesTheNextClientAtOnce) {
  TransportSettings s = loopbackServer();
  s.maxConnections = 2;
  Peer server(s);
  ASSERT_TRUE(server.transport.startServer());
  std::vector<std::unique_ptr<Peer>> clients;
  // The clients are made up front and pumpAll polls all three, including those that have not been
  // started yet.
  for (int i = 0; i < 3; ++i) clients.push_back(std::make_unique<Peer>());
  auto pumpAll = [&] {
    server.poll();
    for (auto& c : clients) c->poll();
  };
  // Capturing begins before the third client tries, so the refusal line falls inside it.
  log::LogCapture capture;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(clients[i]->transport.startClient(uriOf(server.transport)));
    // Each client is connected before the next one starts. If all three raced, the third could win
    // one of the two slots and the wrong one would be refused.
    ASSERT_TRUE(waitFor([&] { return clients[i]->transport.clientConnected(); }, pumpAll));
  }
  // startClient() succeeds here because it only begins the attempt; the refusal arrives later as a
  // Disconnected event.
  ASSERT_TRUE(clients[2]->transport.startClient(uriOf(server.transport)));
  ASSERT_TRUE(waitFor([&] { return clients[2]->count(TransportEvent::Type::Disconnected) == 1; }, pumpAll));
  EXPECT_FALSE(clients[2]->transport.clientConnected());
  EXPECT_EQ(server.transport.connectionCount(), 2u);
  // The refused client raised no Connected event on the server, so a game there does not hear of
  // it.
  EXPECT_EQ(server.count(TransportEvent::Type::Connected), 2);
  EXPECT_TRUE(capture.containsPart("the server is full"));
  EXPECT_TRUE(capture.contains("Transport: the server is full and refused the connection"));

  // A freed slot admits a new client.
  clients[0]->transport.stop();
  // The retry must wait until the server has noticed the freed slot, or it would be refused again.
  ASSERT_TRUE(waitFor([&] { return server.transport.connectionCount() == 1; }, pumpAll));
  ASSERT_TRUE(clients[2]->transport.startClient(uriOf(server.transport)));
  EXPECT_TRUE(waitFor([&] { return clients[2]->transport.clientConnected(); }, pumpAll));
}

TEST(Transport, OversizedMessagesAreRefusedOrDroppedAndLogged) {
  // The two ends have different limits, 64 for the server and 100 for the client, so both checks
  // can be reached: 101 bytes fail in the client's send(), 65 pass it but are dropped on arrival,
  // and 64 get through.
  TransportSettings small = loopbackServer();
  small.maxMessageSize = 64;
  Peer server(small);
  ASSERT_TRUE(server.transport.startServer());
  TransportSettings big;
  big.maxMessageSize = 100;
  Peer client(big);
  ASSERT_TRUE(client.transport.startClient(uriOf(server.transport)));
  const auto pumpBoth = pumping(server, client);
  ASSERT_TRUE(waitFor([&] { return client.transport.clientConnected(); }, pumpBoth));

  log::LogCapture capture;
  EXPECT_FALSE(client.transport.send(Transport::kServerConnection, Bytes(101, 1)));
  EXPECT_TRUE(capture.contains("Transport: refused to send a message of 101 bytes (at most 100)"));
  ASSERT_TRUE(client.transport.send(Transport::kServerConnection, Bytes(65, 2)));  // too big for the server
  ASSERT_TRUE(client.transport.send(Transport::kServerConnection, Bytes(64, 3)));  // exactly the bound
  // Delivery is ordered, so once the 64 byte message is here the 65 byte one sent before it has
  // already been dealt with.
  ASSERT_TRUE(waitFor([&] { return server.messages().size() == 1; }, pumpBoth));
  EXPECT_EQ(server.messages()[0], Bytes(64, 3));
  EXPECT_TRUE(capture.containsPart("dropped a message of 65 bytes"));
  // An oversized message costs its sender that message but not the connection.
  EXPECT_TRUE(client.transport.clientConnected());
}

TEST(Transport, RefusesAddressesItCannotUse) {
  // The cases in turn: empty, no scheme, a foreign scheme, no port, no host, port zero, a port
  // above 65535 and a port with a letter in it.
  const char* bad[] = {"",
                       "127.0.0.1:7777",
                       "http://127.0.0.1:7777",
                       "enet://127.0.0.1",
                       "enet://:7777",
                       "enet://127.0.0.1:0",
                       "enet://127.0.0.1:70000",
                       "enet://127.0.0.1:77a"};
  for (const char* uri : bad) {
    // Capture and transport are new for each address, so the check for exactly one log entry
    // counts that address alone.
    log::LogCapture capture;
    Transport t;
    EXPECT_FALSE(t.startClient(uri)) << uri;
    EXPECT_FALSE(t.isClient()) << uri;
    EXPECT_EQ(capture.entries().size(), 1u) << uri;
  }
  TransportSettings s;
  s.address = "localhost";  // the server binds to a literal address only
  Transport server(s);
  EXPECT_FALSE(server.startServer());
}

// Every game on a machine hosts from its start: the second one takes the next free port, and
// with the whole range taken the server does not start.
TEST(Transport, ServersOnOneMachineTakeTheNextFreePortOfTheirRange) {
  Peer first(loopbackServer());
  ASSERT_TRUE(first.transport.startServer());
  const std::uint16_t base = first.transport.port();
  // Leaves room above the base port, so that base + 2 is still a valid port number.
  ASSERT_LT(base, 65530);
  TransportSettings s = loopbackServer();
  // A range of 3 starting at the first server's port leaves two ports to take. With base 50000 it
  // covers 50000 to 50002: the first server holds 50000, the next two take 50001 and 50002, and
  // the fourth finds none.
  s.port = base;
  s.portRange = 3;
  Peer second(s), third(s), fourth(s);
  ASSERT_TRUE(second.transport.startServer());
  ASSERT_TRUE(third.transport.startServer());
  // Another process may hold the ports right above; a port is taken at most once.
  EXPECT_GT(second.transport.port(), base);
  EXPECT_GT(third.transport.port(), second.transport.port());
  EXPECT_LE(third.transport.port(), base + 2);
  EXPECT_EQ(second.transport.serverUri(), uriOf(second.transport));

  log::LogCapture capture;
  EXPECT_FALSE(fourth.transport.startServer());
  EXPECT_FALSE(fourth.transport.isServer());
  EXPECT_TRUE(capture.containsPart("nor on the 2 ports after it"));

  // A client reaches the server on the port it took.
  Peer client;
  ASSERT_TRUE(client.transport.startClient(uriOf(third.transport)));
  EXPECT_TRUE(waitFor([&] { return client.transport.clientConnected() && third.transport.connectionCount() == 1; },
                      pumping(third, client)));
}

// A game whose whole range is taken still hosts, on a port the system picks, and is reachable.
TEST(Transport, AServerMayFallBackToAnyFreePortWhenItsRangeIsTaken) {
  Peer first(loopbackServer());
  ASSERT_TRUE(first.transport.startServer());
  TransportSettings s = loopbackServer();
  // The range begins on a port that is already held, which forces the fallback.
  s.port = first.transport.port();
  s.anyPortAfterRange = true;
  Peer second(s);
  log::LogCapture capture;
  ASSERT_TRUE(second.transport.startServer());
  EXPECT_NE(second.transport.port(), first.transport.port());
  // port() must give the port the system picked and not a zero standing for any port, because the
  // client's address is built from it.
  EXPECT_NE(second.transport.port(), 0);
  EXPECT_TRUE(capture.containsPart("listening on a free one"));

  Peer client;
  ASSERT_TRUE(client.transport.startClient(uriOf(second.transport)));
  EXPECT_TRUE(waitFor([&] { return client.transport.clientConnected() && second.transport.connectionCount() == 1; },
                      pumping(second, client)));
}

TEST(Transport, ClientToAClosedPortNeverConnectsAndCanBeStopped) {
  Peer server(loopbackServer());
  ASSERT_TRUE(server.transport.startServer());
  // The address is built while the server still runs, then the server stops, which leaves a
  // well-formed address with nobody listening.
  std::string uri = uriOf(server.transport);
  server.transport.stop();
  Peer client;
  ASSERT_TRUE(client.transport.startClient(uri));
  // A condition that is never true turns waitFor into a plain 200 ms of polling, so its false
  // result is ignored.
  waitFor([] { return false; }, [&] { client.poll(); }, std::chrono::milliseconds(200));
  EXPECT_FALSE(client.transport.clientConnected());
  client.transport.stop();
  EXPECT_FALSE(client.transport.isClient());
}

// Reliable delivery must hide a poor link: everything arrives, in order, both ways.
TEST(Transport, ReliableOverALossyDelayedLink) {
  Peer server(loopbackServer());
  ASSERT_TRUE(server.transport.startServer());
  TransportSettings poor;
  // The simulator is set on the client's transport alone; the server keeps its plain loopback
  // settings.
  poor.simulator.lossPercent = 5;
  poor.simulator.delayMs = 100;
  poor.simulator.jitterMs = 20;
  poor.simulator.seed = 7;
  Peer client(poor);
  ASSERT_TRUE(client.transport.startClient(uriOf(server.transport)));
  const auto pumpBoth = pumping(server, client);
  // The limit is doubled from the usual five seconds, since the packets that set up the connection
  // are delayed and may be lost too.
  ASSERT_TRUE(waitFor([&] { return client.transport.clientConnected() && server.transport.connectionCount() == 1; },
                      pumpBoth, std::chrono::seconds(10)));
  const ConnectionId id = server.events[0].connection;

  // 400 messages each way with a pause after every tenth make 40 pauses of 16 ms, so sending takes
  // at least 0.64 s.
  constexpr std::uint32_t kCount = 400;
  auto start = std::chrono::steady_clock::now();
  for (std::uint32_t i = 0; i < kCount; ++i) {
    // The results of send() are not checked here; a message that was not accepted would leave the
    // counts short and fail the wait below.
    client.transport.send(Transport::kServerConnection, numbered(i));
    server.transport.send(id, numbered(i + 1000));
    // spread over frames like a game would, so the loss hits many datagrams
    if (i % 10 == 9) waitFor([] { return false; }, pumpBoth, std::chrono::milliseconds(16));
  }
  ASSERT_TRUE(waitFor([&] { return server.messages().size() == kCount && client.messages().size() == kCount; },
                      pumpBoth, std::chrono::seconds(20)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  for (std::uint32_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(server.messages()[i], numbered(i));
    EXPECT_EQ(client.messages()[i], numbered(i + 1000));
  }
  // Proves that the simulator did drop something. Without this the test would also pass on a
  // perfect link.
  EXPECT_GT(client.transport.stats().simulatorDropped, 0u);
}

TEST(Uri, ParsesAndPrints) {
  auto u = Uri::parse("enet://192.168.1.7:7777/lobby");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->scheme, "enet");
  EXPECT_EQ(u->host, "192.168.1.7");
  EXPECT_EQ(u->port, 7777);
  EXPECT_EQ(u->path, "/lobby");
  // Changing the host leaves scheme, port and path as they were.
  EXPECT_EQ(u->withHost("10.0.0.2").text(), "enet://10.0.0.2:7777/lobby");
  // A missing port is fine for the parser and is left out again when printed, although
  // startClient() refuses such an address.
  EXPECT_EQ(Uri::parse("enet://phone")->text(), "enet://phone");
  // A space in the host and a digit at the start of the scheme both make parsing fail.
  EXPECT_FALSE(Uri::parse("enet://ho st:1"));
  EXPECT_FALSE(Uri::parse("1enet://host:1"));
}

}  // namespace
}  // namespace tf::net
