#pragma once
#include "engine/net/LinkSimulator.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tf::net {

struct TransportSettings {
  std::string address = "0.0.0.0";  // where a server listens
  std::uint16_t port = 7777;        // 0 picks a free port; Transport::port() tells which
  // A server whose port is taken (another game on this machine) tries the next ones, this many
  // ports in all.
  int portRange = 1;
  // With the whole range taken, listen on any free port rather than not at all: a game that
  // cannot host cannot hunt, even alone, and peers learn the port from discovery.
  bool anyPortAfterRange = false;
  int maxConnections = 3;  // remote clients a server admits; the host's own player needs none
  std::size_t maxMessageSize = 16 * 1024;
  // Room a server keeps for handshakes under way, beside its connections: a sender that asks
  // to connect and never answers holds one of these, never a player's, and for handshakeTimeout
  // seconds at most; when they are all taken, the newest request pushes out the oldest of the
  // sender that holds the most.
  int handshakeSlots = 32;
  float handshakeTimeout = 2.0f;
  // Seconds a connected peer may stay silent (a phone in the background, a host that died)
  // before its connection counts as lost, on both sides.
  float timeout = 5.0f;
  LinkSimulator::Conditions simulator;  // off by default; acts on a client's link to its server
};

}  // namespace tf::net
