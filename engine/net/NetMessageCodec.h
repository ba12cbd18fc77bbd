#pragma once
// The messages between a server and its clients, and their codec. Every message is one
// transport message (reliable, ordered), built with BinaryWriter:
//
//   uint8 type, then
//   1 Spawn       varuint netId, text prefab path, uint8 flags (1 player, 2 owned by the
//                 receiver), float x 3 position, float rotation, float x 3 scale,
//                 varuint n, n x bytes: the full state of each networked component in order
//   2 Despawn     varuint netId
//   3 State       to the end: { varuint netId, uint8 component, bytes delta }
//                 a delta is uint64 change mask, then the changed values in order
//   4 Command     varuint netId, uint8 component, uint8 index, arguments to the end
//   5 ClientCall  same as Command
//
// A full state is every replicated value of a component in declaration order. decode()
// checks the framing only; the state blocks and arguments are checked by their component.
// Its errors go through `repeats` when given, under the source `from`.
#include "engine/math/Vec3.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tf::log {
class RepeatLimiter;
}

namespace tf {
class BinaryWriter;
}

namespace tf::net {

using ByteView = std::span<const std::uint8_t>;

enum class MessageType : std::uint8_t { Spawn = 1, Despawn = 2, State = 3, Command = 4, ClientCall = 5 };

struct SpawnMessage {
  static constexpr std::uint8_t kPlayer = 1;
  static constexpr std::uint8_t kOwned = 2;
  static constexpr std::size_t kMaxPrefabPath = 256;

  std::uint32_t netId = 0;
  std::string prefab;
  std::uint8_t flags = 0;
  Vec3 position;
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  std::vector<ByteView> states;  // views into the decoded bytes
};

struct DespawnMessage {
  std::uint32_t netId = 0;
};

struct StateEntry {
  std::uint32_t netId = 0;
  std::uint8_t component = 0;
  ByteView delta;
};

struct StateMessage {
  std::vector<StateEntry> entries;
};

struct CallMessage {
  MessageType type = MessageType::Command;  // Command or ClientCall
  std::uint32_t netId = 0;
  std::uint8_t component = 0;
  std::uint8_t index = 0;
  ByteView args;
};

using NetMessage = std::variant<SpawnMessage, DespawnMessage, StateMessage, CallMessage>;

class NetMessageCodec {
 public:
  // Writes the spawn header; the caller then writes the state count and each state as bytes.
  static void writeSpawnHeader(BinaryWriter& w, const SpawnMessage& m);
  static void writeDespawn(BinaryWriter& w, std::uint32_t netId);
  static void writeStateStart(BinaryWriter& w);
  static void writeStateEntry(BinaryWriter& w, std::uint32_t netId, std::uint8_t component, ByteView delta);
  static void writeCall(BinaryWriter& w, MessageType type, std::uint32_t netId, std::uint8_t component,
                        std::uint8_t index, ByteView args);

  // Empty (with a logged error naming `from`) when the framing is wrong. Views point into `bytes`.
  static std::optional<NetMessage> decode(ByteView bytes, std::string_view from, log::RepeatLimiter* repeats = nullptr);
};

}  // namespace tf::net
