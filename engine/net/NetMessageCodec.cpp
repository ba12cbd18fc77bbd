/*
 * Writes each message field by field and reads it back in the same order, so a change to a writer
 * needs the matching change in decode(). The writers append to the caller's buffer, which lets a
 * spawn or state message be built over several calls. decode() takes the type byte and then
 * follows one switch case per layout. Spawn states, deltas and call arguments come out as views,
 * so the input bytes must outlive the result.
 */
#include "engine/net/NetMessageCodec.h"

#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

#include <fmt/core.h>

namespace tf::net {
namespace {

void writeVec3(BinaryWriter& w, const Vec3& v) {
  w.writeFloat(v.x);
  w.writeFloat(v.y);
  w.writeFloat(v.z);
}

Vec3 readVec3(BinaryReader& r) {
  // Separate statements fix the read order to x, y, z, matching writeVec3().
  Vec3 v;
  v.x = r.readFloat();
  v.y = r.readFloat();
  v.z = r.readFloat();
  return v;
}

// Network ids start at 1; 0 stands for "no object" in references, never for an object itself.
std::uint32_t readNetId(BinaryReader& r) {
  std::uint32_t id = r.readVarUint();
  // ok() is tested first, so that the result of a failed read is not judged as an id.
  if (r.ok() && id == 0) r.fail("network id 0");
  return id;
}

}  // namespace

void NetMessageCodec::writeSpawnHeader(BinaryWriter& w, const SpawnMessage& m) {
  w.writeUint8(static_cast<std::uint8_t>(MessageType::Spawn));
  w.writeVarUint(m.netId);
  w.writeText(m.prefab);
  w.writeUint8(m.flags);
  writeVec3(w, m.position);
  w.writeFloat(m.rotation);
  writeVec3(w, m.scale);
}

void NetMessageCodec::writeDespawn(BinaryWriter& w, std::uint32_t netId) {
  w.writeUint8(static_cast<std::uint8_t>(MessageType::Despawn));
  w.writeVarUint(netId);
}

// At least one writeStateEntry() has to follow, because decode() refuses a state message without
// entries.
void NetMessageCodec::writeStateStart(BinaryWriter& w) { w.writeUint8(static_cast<std::uint8_t>(MessageType::State)); }

void NetMessageCodec::writeStateEntry(BinaryWriter& w, std::uint32_t netId, std::uint8_t component, ByteView delta) {
  w.writeVarUint(netId);
  w.writeUint8(component);
  w.writeBytes(delta);
}

void NetMessageCodec::writeCall(BinaryWriter& w, MessageType type, std::uint32_t netId, std::uint8_t component,
                                std::uint8_t index, ByteView args) {
  w.writeUint8(static_cast<std::uint8_t>(type));
  w.writeVarUint(netId);
  w.writeUint8(component);
  w.writeUint8(index);
  // Written without a length, unlike a state delta: the arguments are the last field and run to
  // the end of the message.
  w.writeRaw(args);
}

std::optional<NetMessage> NetMessageCodec::decode(ByteView bytes, std::string_view from, log::RepeatLimiter* repeats) {
  BinaryReader r(bytes, fmt::format("network message from {}", from), repeats, from);
  const std::uint8_t type = r.readUint8();
  if (!r.ok()) return std::nullopt;
  // The byte is not checked before the cast. A value that matches no case leaves the switch and
  // reaches the unknown-type failure at the end.
  switch (static_cast<MessageType>(type)) {
    case MessageType::Spawn: {
      SpawnMessage m;
      m.netId = readNetId(r);
      m.prefab = r.readText(SpawnMessage::kMaxPrefabPath);
      m.flags = r.readUint8();
      // The mask clears the two known bits, so flags 3 pass while 4 leaves a bit set and fails.
      if (r.ok() && (m.flags & ~(SpawnMessage::kPlayer | SpawnMessage::kOwned)) != 0) r.fail("unknown spawn flags");
      m.position = readVec3(r);
      m.rotation = r.readFloat();
      m.scale = readVec3(r);
      const std::uint32_t n = r.readVarUint();
      // each state takes at least its length byte: a count beyond that is a lie
      if (r.ok() && n > r.remaining()) r.fail(fmt::format("{} component states announced", n));
      // Stops at the first failed read, so a block that is cut short ends the loop and is not
      // stored.
      for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
        const std::size_t len = r.readVarUint();
        ByteView block = r.readRaw(len);
        if (r.ok()) m.states.push_back(block);
      }
      if (!r.expectEnd()) return std::nullopt;
      return m;
    }
    case MessageType::Despawn: {
      DespawnMessage m;
      m.netId = readNetId(r);
      if (!r.expectEnd()) return std::nullopt;
      return m;
    }
    case MessageType::State: {
      StateMessage m;
      while (r.ok() && r.remaining() > 0) {
        StateEntry e;
        e.netId = readNetId(r);
        e.component = r.readUint8();
        const std::size_t len = r.readVarUint();
        e.delta = r.readRaw(len);
        if (r.ok()) m.entries.push_back(e);
      }
      // One malformed entry discards the whole message, including the entries already read, so a
      // caller does not get part of an update.
      if (!r.ok()) return std::nullopt;
      if (m.entries.empty()) {
        r.fail("state message without entries");
        return std::nullopt;
      }
      return m;
    }
    case MessageType::Command:
    case MessageType::ClientCall: {
      CallMessage m;
      m.type = static_cast<MessageType>(type);
      m.netId = readNetId(r);
      m.component = r.readUint8();
      m.index = r.readUint8();
      if (!r.ok()) return std::nullopt;
      // Takes whatever is left, possibly nothing, so there are no trailing bytes to test for here.
      m.args = r.readRaw(r.remaining());
      return m;
    }
  }
  r.fail(fmt::format("unknown message type {}", type));
  return std::nullopt;
}

}  // namespace tf::net
