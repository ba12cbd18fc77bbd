#pragma once
// A discovery request and answer shaped like a game's lobby records, for the discovery tests.
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

#include <cstdint>
#include <string>

namespace tf::net::test {

struct LobbyRequest {
  std::string version;
  void write(BinaryWriter& w) const { w.writeText(version); }
  static LobbyRequest read(BinaryReader& r) { return {r.readText()}; }
};

struct LobbyResponse {
  std::string uri;
  std::string lobbyName;
  std::int32_t numOfPlayer = 0;
  void write(BinaryWriter& w) const {
    w.writeText(uri);
    w.writeText(lobbyName);
    w.writeInt32(numOfPlayer);
  }
  static LobbyResponse read(BinaryReader& r) {
    LobbyResponse o;
    o.uri = r.readText();
    o.lobbyName = r.readText();
    o.numOfPlayer = r.readInt32();
    return o;
  }
};

}  // namespace tf::net::test
