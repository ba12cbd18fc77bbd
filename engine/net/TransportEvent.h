#pragma once
#include <cstdint>
#include <vector>

namespace tf::net {

using ConnectionId = std::uint32_t;

struct TransportEvent {
  enum class Type { Connected, Disconnected, Message };
  Type type;
  ConnectionId connection;
  std::vector<std::uint8_t> data;  // Message only
};

}  // namespace tf::net
