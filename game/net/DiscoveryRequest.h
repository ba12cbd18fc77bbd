#pragma once
// What a phone looking for lobbies asks with: its version, so that a host can tell a player
// of another build that joining may not work.
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

#include <string>

namespace tf {

struct DiscoveryRequest {
  static constexpr std::size_t kMaxText = 256;  // bytes; a longer text is a broken packet

  std::string version;

  void write(BinaryWriter& w) const { w.writeText(version); }
  static DiscoveryRequest read(BinaryReader& r) { return {r.readText(kMaxText)}; }
};

}  // namespace tf
