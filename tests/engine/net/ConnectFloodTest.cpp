// Connection requests that are never followed up (a forged source, or a sender that never
// answers the server's reply) must not lock real players out of a host.
#include "engine/log/LogCapture.h"
#include "engine/net/Transport.h"
#include "engine/net/UdpSocket.h"
#include "tests/engine/net/Loopback.h"
#include "tests/engine/net/WaitFor.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

namespace tf::net {
namespace {

using test::loopbackServer;
using test::waitFor;
using Bytes = std::vector<std::uint8_t>;
constexpr std::uint32_t kLoopback = 0x7F000001;

// The transport's connection request as it goes on the wire (all fields big-endian): a header
// addressed to no peer yet, then one acknowledged connect command.
class ForgedConnects {
 public:
  explicit ForgedConnects(std::uint16_t serverPort) : server_{kLoopback, serverPort} {
    for (UdpSocket& s : senders_) s.open(Endpoint{kLoopback, 0}, {});
  }

  bool send(int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i, ++next_)
      ok = senders_[next_ % senders_.size()].sendTo(server_, request(next_)) && ok;
    return ok;
  }
  int sent() const { return static_cast<int>(next_); }

 private:
  static void put8(Bytes& b, std::uint8_t v) { b.push_back(v); }
  static void put16(Bytes& b, std::uint16_t v) {
    put8(b, static_cast<std::uint8_t>(v >> 8));
    put8(b, static_cast<std::uint8_t>(v));
  }
  static void put32(Bytes& b, std::uint32_t v) {
    put16(b, static_cast<std::uint16_t>(v >> 16));
    put16(b, static_cast<std::uint16_t>(v));
  }
  static Bytes request(std::uint32_t connectId) {
    Bytes b;
    put16(b, 0x8FFF);  // sent-time flag, no peer
    put16(b, 0x1234);  // sent time
    put8(b, 0x82);     // connect, acknowledge wanted
    put8(b, 0xFF);     // no channel
    put16(b, 1);       // reliable sequence number
    put16(b, 0);       // our peer id
    put16(b, 0xFFFF);  // session ids
    put32(b, 1400);    // mtu
    put32(b, 32768);   // window
    put32(b, 1);       // channels
    put32(b, 0);       // bandwidth in
    put32(b, 0);       // bandwidth out
    put32(b, 5000);    // throttle interval
    put32(b, 2);       // throttle acceleration
    put32(b, 2);       // throttle deceleration
    put32(b, 0x5EED0000u + connectId);
    put32(b, 0);  // user data
    return b;
  }

  Endpoint server_;
  std::array<UdpSocket, 4> senders_;  // each request from one of a few ports, none of which answers
  std::uint32_t next_ = 0;
};

struct FloodCase {
  const char* name;
  int burst;       // requests at once
  int leadFrames;  // frames of flood after that, before the real client starts
  int perFrame;    // requests every frame from then on
};

class ConnectFlood : public ::testing::TestWithParam<FloodCase> {};

TEST_P(ConnectFlood, ARealClientStillJoinsWithinFiveSeconds) {
  const FloodCase c = GetParam();
  log::LogCapture capture;
  Transport server(loopbackServer());
  ASSERT_TRUE(server.startServer());
  std::vector<TransportEvent> serverEvents, clientEvents;
  ForgedConnects flood(server.port());
  ASSERT_TRUE(flood.send(c.burst));
  server.poll(serverEvents);
  for (int frame = 0; frame < c.leadFrames; ++frame) {
    flood.send(c.perFrame);
    server.poll(serverEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  Transport client;
  ASSERT_TRUE(client.startClient("enet://127.0.0.1:" + std::to_string(server.port())));
  const bool joined = waitFor([&] { return client.clientConnected() && server.connectionCount() == 1; },
                              [&] {
                                flood.send(c.perFrame);
                                server.poll(serverEvents);
                                client.poll(clientEvents);
                              });
  std::size_t bytes = 0;
  for (const log::Entry& e : capture.entries()) bytes += e.text.size() + 1;
  std::printf("[ log size ] connect flood %s: %d forged requests -> %zu lines, %zu bytes\n", c.name, flood.sent(),
              capture.entries().size(), bytes);
  ASSERT_TRUE(joined) << flood.sent() << " forged requests";
  // Only the real one became a connection.
  int connected = 0;
  for (const TransportEvent& e : serverEvents) connected += e.type == TransportEvent::Type::Connected;
  EXPECT_EQ(connected, 1);
  EXPECT_LE(capture.entries().size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Transport, ConnectFlood,
                         ::testing::Values(FloodCase{"burst", 64, 0, 0}, FloodCase{"steady", 64, 500, 4},
                                           FloodCase{"heavy", 256, 300, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nobody finishes: every slot held for a handshake is given back after the timeout.
TEST(ConnectFlood, UnfinishedHandshakesAreGivenUpAfterTheTimeout) {
  TransportSettings s = loopbackServer();
  s.handshakeTimeout = 0.5f;
  Transport server(s);
  ASSERT_TRUE(server.startServer());
  std::vector<TransportEvent> events;
  ForgedConnects flood(server.port());
  ASSERT_TRUE(flood.send(20));
  ASSERT_TRUE(waitFor([&] { return server.handshakeCount() == 20; }, [&] { server.poll(events); }));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(waitFor([&] { return server.handshakeCount() == 0; }, [&] { server.poll(events); }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  EXPECT_EQ(server.stats().handshakesDropped, 20u);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tf::net
