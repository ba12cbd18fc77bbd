#pragma once
// A bad-network simulator: a UDP relay that sits between this process's transport and the far
// peer and drops, delays and jitters datagrams in both directions. It acts below the transport's
// own reliability, so a test can show that reliable messages survive a poor link.
// Driven by pump() from the transport's poll; no threads. Delays resolve at pump granularity.
#include "engine/net/Endpoint.h"
#include "engine/net/UdpSocket.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace tf::net {

class LinkSimulator {
 public:
  using Clock = std::chrono::steady_clock;

  struct Conditions {
    double lossPercent = 0;  // each datagram, each way
    double delayMs = 0;      // added to every datagram
    double jitterMs = 0;     // extra delay drawn uniformly from [0, jitterMs]
    std::uint32_t seed = 1;  // the loss and jitter draws repeat for a seed
    bool active() const { return lossPercent > 0 || delayMs > 0 || jitterMs > 0; }
  };

  // The local peer sends to 127.0.0.1:relayPort() from 127.0.0.1:localPort; the relay forwards
  // to `remote` and back. Datagrams from anyone else are dropped.
  bool open(Endpoint remote, std::uint16_t localPort, Conditions conditions);
  void close();
  std::uint16_t relayPort() const { return socket_.localPort(); }

  void pump(Clock::time_point now);
  // Sends everything still held, at once (used when the link is torn down).
  void drain();
  std::uint64_t dropped() const { return dropped_; }

 private:
  struct Held {
    Endpoint to;
    std::vector<std::uint8_t> bytes;
  };
  void hold(const Endpoint& to, std::span<const std::uint8_t> bytes, Clock::time_point now);

  UdpSocket socket_;
  Endpoint remote_;
  Endpoint local_;
  Conditions conditions_;
  std::mt19937 rng_;
  std::multimap<Clock::time_point, Held> held_;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t dropped_ = 0;
};

}  // namespace tf::net
