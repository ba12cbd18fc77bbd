#pragma once
// A host's answer to a discovery request: where to connect, the name shown in the join list and
// how many players its game holds.
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"
#include "game/net/DiscoveryRequest.h"

#include <cstdint>
#include <string>

namespace tf {

struct DiscoveryResponse {
  std::string uri;
  std::string lobbyName;
  std::int32_t numOfPlayer = 0;

  void write(BinaryWriter& w) const {
    w.writeText(uri);
    w.writeText(lobbyName);
    w.writeInt32(numOfPlayer);
  }
  static DiscoveryResponse read(BinaryReader& r) {
    DiscoveryResponse o;
    o.uri = r.readText(DiscoveryRequest::kMaxText);
    o.lobbyName = r.readText(DiscoveryRequest::kMaxText);
    o.numOfPlayer = r.readInt32();
    return o;
  }
};

}  // namespace tf
