/*
 * Carries one thing that happened on a connection, with the payload bytes for a message.
 */
#pragma once
#include "engine/net/ConnectionId.h"

#include <cstdint>
#include <vector>

namespace tf::net {

struct TransportEvent {
  enum class Type { Connected, Disconnected, Message };
  Type type;
  ConnectionId connection;
  std::vector<std::uint8_t> data;  // Message only
};

}  // namespace tf::net
