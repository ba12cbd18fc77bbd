#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tf::net {

struct DiscoverySettings {
  std::uint16_t port = 47777;                        // where advertisers listen; 0 picks a free one
  std::string broadcastAddress = "255.255.255.255";  // tests use 127.255.255.255
  // Requests go here too, so that peers on this machine find each other where the LAN's
  // broadcast does not loop back; empty or equal to broadcastAddress sends once.
  std::string loopbackAddress = "127.255.255.255";
  float requestInterval = 1.0f;                     // seconds between a searcher's requests
  std::uint64_t handshake = 0x54466C616E000001ull;  // peers with another number are ignored
  std::size_t maxPacketSize = 1024;
};

}  // namespace tf::net
