#pragma once
#include <cstdint>

namespace tf::net {

// A server's name for one client. The transport numbers remote clients from 1.
using ConnectionId = std::uint32_t;
constexpr ConnectionId kLocalConnection = 0;         // the host's own client, no socket
constexpr ConnectionId kNoConnection = 0xFFFFFFFFu;  // owned by nobody (the server's objects)

}  // namespace tf::net
