#pragma once
// Network tests stay on 127.0.0.1: a server there on a free port.
#include "engine/net/TransportSettings.h"

namespace tf::net::test {

inline TransportSettings loopbackServer() {
  TransportSettings s;
  s.address = "127.0.0.1";
  s.port = 0;
  return s;
}

}  // namespace tf::net::test
