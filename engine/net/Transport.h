#pragma once
// The transport: reliable, ordered messages between a server and its clients over ENet
// (the only file that includes ENet). One channel, every message reliable. A server admits at
// most settings.maxConnections clients and refuses the rest at once; messages larger than
// settings.maxMessageSize are refused on send and dropped with a log line on receipt.
// Connection requests that are never completed are dropped quickly (TransportSettings), so
// they cannot lock players out. Lines about what peers send are rate-limited per source.
// Addresses are "enet://HOST:PORT". Everything happens inside poll() and flush(), on the caller's
// thread; several transports may live in one process.
#include "engine/net/TransportEvent.h"
#include "engine/net/TransportSettings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf::net {

struct TransportStats {
  std::uint64_t bytesSent = 0;  // UDP payload bytes, transport headers and acknowledgements included
  std::uint64_t bytesReceived = 0;
  std::uint64_t datagramsSent = 0;
  std::uint64_t datagramsReceived = 0;
  std::uint64_t simulatorDropped = 0;   // datagrams the link simulator threw away, both ways
  std::uint64_t handshakesDropped = 0;  // server: requests or goodbyes given up before they finished
};

class Transport {
 public:
  static constexpr std::string_view kScheme = "enet";
  static constexpr ConnectionId kServerConnection = 1;  // a client's one connection

  explicit Transport(TransportSettings settings = {});
  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  const TransportSettings& settings() const { return settings_; }
  void setSettings(const TransportSettings& s) { settings_ = s; }  // takes effect at the next start

  bool startServer();
  bool startClient(std::string_view uri);
  // Tells every peer goodbye and closes the socket. No events follow.
  void stop();

  bool isServer() const;
  bool isClient() const;
  bool clientConnected() const;
  std::uint16_t port() const;     // the bound port of a server
  std::string serverUri() const;  // where clients reach this server
  std::size_t connectionCount() const;
  std::size_t handshakeCount() const;  // server: peers mid-handshake or mid-goodbye

  bool send(ConnectionId to, std::span<const std::uint8_t> message);
  void disconnect(ConnectionId who);
  // Sends what is queued and appends everything that arrived to `events`.
  void poll(std::vector<TransportEvent>& events);
  void flush();
  TransportStats stats() const;

 private:
  struct Impl;
  TransportSettings settings_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tf::net
