/*
 * Tests LanDiscovery over real UDP sockets on the loopback network, with the time passed to update
 * chosen by each test. An Advertiser records every request it can read and answers it with a fixed
 * offer; a Searcher sends its request and collects the offers that come back. Nothing moves unless
 * update is called on both sides, so the tests step them inside waitFor, which also serves as a
 * timed pause where nothing should arrive.
 */
#include "engine/log/LogCapture.h"
#include "engine/net/DiscoveryRecord.h"
#include "engine/net/LanDiscovery.h"
#include "tests/engine/net/LobbyRecords.h"
#include "tests/engine/net/WaitFor.h"

#include <gtest/gtest.h>

namespace tf::net {
namespace {

using test::waitFor;
using Bytes = std::vector<std::uint8_t>;

using Ask = test::LobbyRequest;
using Offer = test::LobbyResponse;

constexpr std::uint32_t kLoopback = 0x7F000001;

DiscoverySettings loopback(std::uint16_t port = 0) {
  DiscoverySettings s;
  s.port = port;
  s.broadcastAddress = "127.255.255.255";
  s.requestInterval = 0.05;
  return s;
}

// One advertiser answering with a fixed offer, remembering who asked what.
struct Advertiser {
  LanDiscovery discovery{loopback()};
  std::vector<std::pair<std::optional<Ask>, Endpoint>> asked;
  bool start() {
    // The handler captures this, so the Advertiser must stay where it is while advertising. A
    // record that cannot be read is neither remembered nor answered, which lets the tests take the
    // size of asked as the number of requests accepted.
    return discovery.advertise([this](BinaryReader& r, const Endpoint& from) {
      std::optional<Ask> ask;
      if (!readRecord(r, ask)) return;
      asked.emplace_back(ask, from);
      discovery.answer(from, [](BinaryWriter& w) {
        writeRecord(w, std::optional<Offer>(Offer{"enet://somewhere:7777", "Mira's Lobby", 2}));
      });
    });
  }
};

// Passing std::nullopt sends a request with an absent record, which differs from a record with an
// empty version. As in Advertiser, the callbacks hold this, so the object must not move after
// start.
struct Searcher {
  LanDiscovery discovery;
  std::optional<Ask> ask;
  std::vector<std::pair<std::optional<Offer>, Endpoint>> found;
  explicit Searcher(DiscoverySettings s, std::optional<Ask> a = Ask{"1.0"})
      : discovery(std::move(s)), ask(std::move(a)) {}
  bool start() {
    return discovery.startSearching([this](BinaryWriter& w) { writeRecord(w, ask); },
                                    [this](BinaryReader& r, const Endpoint& from) {
                                      std::optional<Offer> offer;
                                      if (readRecord(r, offer)) found.emplace_back(offer, from);
                                    });
  }
};

TEST(LanDiscovery, AnAnswerCarriesTheRecordAndTheSendersAddress) {
  Advertiser host;
  ASSERT_TRUE(host.start());
  ASSERT_NE(host.discovery.advertisedPort(), 0);
  Searcher joiner(loopback(host.discovery.advertisedPort()));
  ASSERT_TRUE(joiner.start());
  double now = 0;
  ASSERT_TRUE(waitFor([&] { return !joiner.found.empty(); },
                      [&] {
                        // Made-up time, 0.01 a step, so with an interval of 0.05 a lost request is
                        // repeated after about five steps.
                        now += 0.01;
                        joiner.discovery.update(now);
                        host.discovery.update(now);
                      }));
  ASSERT_FALSE(host.asked.empty());
  ASSERT_TRUE(host.asked[0].first);
  EXPECT_EQ(host.asked[0].first->version, "1.0");
  EXPECT_EQ(host.asked[0].second.address, kLoopback);

  const auto& [offer, from] = joiner.found[0];
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->uri, "enet://somewhere:7777");
  EXPECT_EQ(offer->lobbyName, "Mira's Lobby");
  EXPECT_EQ(offer->numOfPlayer, 2);
  EXPECT_EQ(from.address, kLoopback);
  EXPECT_EQ(from.port, host.discovery.advertisedPort());
  EXPECT_EQ(from.addressText(), "127.0.0.1");
}

TEST(LanDiscovery, AnAbsentRecordIsTheFlagAlone) {
  BinaryWriter absent;
  writeRecord(absent, std::optional<Ask>());
  EXPECT_EQ(absent.data(), Bytes{0});
  BinaryWriter present;
  writeRecord(present, std::optional<Offer>(Offer{"u", "L", 3}));
  // One byte for presence, then each text as its length and bytes, then the number as four bytes,
  // lowest first: 3 is 3, 0, 0, 0.
  EXPECT_EQ(present.data(), (Bytes{1, 1, 'u', 1, 'L', 3, 0, 0, 0}));

  Advertiser host;
  ASSERT_TRUE(host.start());
  Searcher joiner(loopback(host.discovery.advertisedPort()), std::nullopt);
  ASSERT_TRUE(joiner.start());
  double now = 0;
  ASSERT_TRUE(waitFor([&] { return !host.asked.empty(); },
                      [&] {
                        now += 0.01;
                        joiner.discovery.update(now);
                        host.discovery.update(now);
                      }));
  // The request was delivered and read as valid, yet carries no record: the entry exists while its
  // optional is empty.
  EXPECT_FALSE(host.asked[0].first);
}

TEST(LanDiscovery, RequestsWithAnotherHandshakeAreIgnored) {
  Advertiser host;
  ASSERT_TRUE(host.start());
  DiscoverySettings other = loopback(host.discovery.advertisedPort());
  // Flipping one bit leaves the rest of the header well formed, so the handshake alone sets the
  // stranger apart.
  other.handshake ^= 1;
  Searcher stranger(other);
  ASSERT_TRUE(stranger.start());
  Searcher friendly(loopback(host.discovery.advertisedPort()));
  ASSERT_TRUE(friendly.start());
  log::LogCapture capture;
  double now = 0;
  // The stranger asks first and keeps asking; only the friendly searcher is ever answered.
  ASSERT_TRUE(waitFor([&] { return !friendly.found.empty(); },
                      [&] {
                        now += 0.01;
                        stranger.discovery.update(now);
                        host.discovery.update(now);
                        // Held back for about twenty steps, so the host has met the stranger's
                        // requests before the friendly one asks.
                        if (now > 0.2) friendly.discovery.update(now);
                      }));
  // The condition is never true, so this simply keeps both sides running for 50 ms, long enough
  // for a wrong answer to show up.
  waitFor([] { return false; },
          [&] {
            host.discovery.update(now);
            stranger.discovery.update(now);
          },
          std::chrono::milliseconds(50));
  EXPECT_TRUE(stranger.found.empty());
  EXPECT_TRUE(capture.containsPart(fmt::format("handshake {:#x}", other.handshake)));  // it did arrive
  for (const auto& [ask, from] : host.asked) EXPECT_NE(from.port, 0);
  // Every accepted request matches an offer the friendly searcher received, which leaves none that
  // came from the stranger.
  EXPECT_EQ(host.asked.size(), friendly.found.size());
}

TEST(LanDiscovery, MalformedOrForeignDatagramsGetNoAnswer) {
  Advertiser host;
  ASSERT_TRUE(host.start());
  UdpSocket raw;
  ASSERT_TRUE(raw.open(Endpoint{kLoopback, 0}, {}));
  const Endpoint to{kLoopback, host.discovery.advertisedPort()};

  BinaryWriter ours;
  // The default handshake is the one the host uses, since loopback() does not change it. The
  // datagrams built on this header therefore get past the header check and fail at the record.
  LanDiscovery::writeHeader(ours, LanDiscovery::Kind::Request, DiscoverySettings{}.handshake);
  std::vector<Bytes> bad = {
      Bytes{'h', 'e', 'l', 'l', 'o'},                     // foreign
      Bytes(ours.data().begin(), ours.data().end() - 1),  // header cut short
  };
  for (Bytes record : {Bytes{}, Bytes{2}, Bytes{1, 5, 'a'}, Bytes{1, 1, 0xFF}, Bytes{0, 0}}) {
    Bytes d = ours.data();  // header, then a broken record: none, bad flag, short text, not UTF-8, extra byte
    d.insert(d.end(), record.begin(), record.end());
    bad.push_back(d);
  }
  log::LogCapture capture;
  for (const Bytes& d : bad) ASSERT_TRUE(raw.sendTo(to, d));
  Bytes buffer(2048);
  // Seven datagrams are waiting; polling for 100 ms lets the host read them before the checks that
  // nothing was asked or answered.
  waitFor([] { return false; }, [&] { host.discovery.update(0); }, std::chrono::milliseconds(100));
  EXPECT_TRUE(host.asked.empty());
  EXPECT_FALSE(raw.receive(buffer));
  int errors = 0;
  for (const auto& e : capture.entries())
    errors += e.level == log::Level::Error && e.text.find("discovery request") != std::string::npos;
  EXPECT_EQ(errors, 5);  // one per broken record of ours; foreign traffic is not an error

  // The same socket asking properly is answered.
  Bytes good = ours.data();
  // Presence flag 1, text length 3, then "1.0": the same record a default Searcher writes.
  good.insert(good.end(), {1, 3, '1', '.', '0'});
  ASSERT_TRUE(raw.sendTo(to, good));
  std::optional<UdpSocket::Received> got;
  ASSERT_TRUE(waitFor([&] { return got.has_value(); },
                      [&] {
                        host.discovery.update(0);
                        got = raw.receive(buffer);
                      }));
  EXPECT_EQ(got->from, to);
  // The answer has a header of its own in front of the record, so that many bytes are skipped
  // before reading.
  BinaryReader r(std::span<const std::uint8_t>(buffer.data(), got->size).subspan(LanDiscovery::kHeaderSize));
  std::optional<Offer> offer;
  ASSERT_TRUE(readRecord(r, offer));
  EXPECT_EQ(offer->lobbyName, "Mira's Lobby");
}

TEST(LanDiscovery, SearchersAskAgainEveryInterval) {
  Advertiser host;
  ASSERT_TRUE(host.start());
  DiscoverySettings s = loopback(host.discovery.advertisedPort());
  s.requestInterval = 1.0;
  Searcher joiner(s);
  ASSERT_TRUE(joiner.start());
  // Game time drives the interval: 0, 1.0 and 2.0 are due, the steps between are not.
  for (double t : {0.0, 0.5, 0.99, 1.0, 1.5, 2.0, 2.5}) {
    joiner.discovery.update(t);
    // Polls the host for 20 ms at each step so that a request sent at this time is received before
    // the clock moves on.
    waitFor([] { return false; }, [&] { host.discovery.update(t); }, std::chrono::milliseconds(20));
  }
  EXPECT_EQ(host.asked.size(), 3u);
  joiner.discovery.stopSearching();
  EXPECT_FALSE(joiner.discovery.isSearching());
  // At 10.0 another request would be long overdue, so an unchanged count shows that stopping ended
  // the sending.
  joiner.discovery.update(10.0);
  waitFor([] { return false; }, [&] { host.discovery.update(10.0); }, std::chrono::milliseconds(20));
  EXPECT_EQ(host.asked.size(), 3u);
}

// Each request goes to the LAN's broadcast address and to the loopback one, once when they are
// the same; an address that is not one refuses the search.
TEST(LanDiscovery, RequestsGoToTheBroadcastAndTheLoopbackAddress) {
  struct Case {
    const char* broadcast;
    const char* loopback;
    std::size_t perRequest;
  };
  for (const Case& c : {Case{"127.255.255.255", "127.0.0.1", 2}, Case{"127.255.255.255", "127.255.255.255", 1},
                        Case{"127.255.255.255", "", 1}, Case{"", "127.255.255.255", 1}}) {
    Advertiser host;
    ASSERT_TRUE(host.start());
    DiscoverySettings s = loopback(host.discovery.advertisedPort());
    s.broadcastAddress = c.broadcast;
    s.loopbackAddress = c.loopback;
    Searcher joiner(s);
    ASSERT_TRUE(joiner.start()) << c.broadcast << " " << c.loopback;
    joiner.discovery.update(0);
    // Waits for one more request than expected. In the good case that never comes and the full 100
    // ms pass, so a duplicate has time to be noticed; stopping at the expected count would miss
    // it.
    waitFor([&] { return host.asked.size() > c.perRequest; }, [&] { host.discovery.update(0); },
            std::chrono::milliseconds(100));
    EXPECT_EQ(host.asked.size(), c.perRequest) << c.broadcast << " " << c.loopback;
  }
  log::LogCapture capture;
  DiscoverySettings bad = loopback(1);
  bad.loopbackAddress = "loopback";
  Searcher refused(bad);
  // The address is checked when the search starts, so the failure shows at once, without an
  // update, and leaves the searcher idle.
  EXPECT_FALSE(refused.start());
  EXPECT_FALSE(refused.discovery.isSearching());
  EXPECT_TRUE(capture.containsPart("'loopback' is not an IPv4 address"));
}

}  // namespace
}  // namespace tf::net
