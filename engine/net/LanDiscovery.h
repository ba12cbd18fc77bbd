#pragma once
// LAN discovery over UDP broadcast. A searcher broadcasts a request every requestInterval to
// settings.port, on the LAN's broadcast address and on the loopback one; an advertiser listening there answers each
// request to its sender; the searcher hands each answer on with the address it came from.
//
// Packet: header then one record.
//   raw "TFLD"   magic
//   uint8        packet version (1)
//   uint8        kind: 1 request, 2 response
//   uint64       handshake; a packet with another number is foreign and ignored
//   record       written by the owner (see DiscoveryRecord.h), to the end of the packet
// Foreign traffic is ignored with a debug line; a packet of ours whose record does not decode
// is dropped with a logged error. Those lines are rate-limited per sending address (repeats()).
// Driven by update() on the caller's thread; no threads.
#include "engine/log/RepeatLimiter.h"
#include "engine/net/DiscoverySettings.h"
#include "engine/net/Endpoint.h"
#include "engine/net/UdpSocket.h"
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

#include <functional>
#include <optional>
#include <vector>

namespace tf::net {

class LanDiscovery {
 public:
  // Writes the request record.
  using RequestWriter = std::function<void(BinaryWriter&)>;
  // Reads a request; answers it with answer(from, ...) if it wants to.
  using Answerer = std::function<void(BinaryReader& request, const Endpoint& from)>;
  // Reads an answer record.
  using AnswerReader = std::function<void(BinaryReader& answer, const Endpoint& from)>;

  explicit LanDiscovery(DiscoverySettings settings = {}) : settings_(std::move(settings)) {}

  const DiscoverySettings& settings() const { return settings_; }
  void setSettings(const DiscoverySettings& s) { settings_ = s; }  // takes effect at the next start

  bool advertise(Answerer answerer);
  bool startSearching(RequestWriter writer, AnswerReader reader);
  // Sends an answer packet whose record `writeRecord` writes, from the advertising socket.
  bool answer(const Endpoint& to, const RequestWriter& writeRecord);
  void stopAdvertising();
  void stopSearching();
  void stop();

  bool isAdvertising() const { return advertiser_.isOpen(); }
  bool isSearching() const { return searcher_.isOpen(); }
  std::uint16_t advertisedPort() const { return advertiser_.localPort(); }
  // Where lines about what senders send go, keyed by their address.
  log::RepeatLimiter& repeats() { return repeats_; }

  // Sends a request when one is due and handles everything that arrived. `now` in seconds.
  void update(double now);

  enum class Kind : std::uint8_t { Request = 1, Response = 2 };
  static constexpr std::size_t kHeaderSize = 14;
  static void writeHeader(BinaryWriter& w, Kind kind, std::uint64_t handshake);

 private:
  // The record part of a datagram of ours of the given kind; empty for anything else.
  std::optional<std::span<const std::uint8_t>> ours(std::span<const std::uint8_t> datagram, Kind kind,
                                                    const Endpoint& from);
  bool fits(const UdpSocket::Received& got);
  void sendRequest();
  void serveRequests();
  void readAnswers();

  DiscoverySettings settings_;
  UdpSocket advertiser_;
  UdpSocket searcher_;
  Answerer answerer_;
  RequestWriter requestWriter_;
  AnswerReader answerReader_;
  std::vector<Endpoint> targets_;  // where requests go
  std::optional<double> nextRequest_;
  std::vector<std::uint8_t> buffer_;
  log::RepeatLimiter repeats_;
};

}  // namespace tf::net
