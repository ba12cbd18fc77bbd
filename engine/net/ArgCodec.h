#pragma once
// Wire form of the values that replicated variables and remote-call arguments may have:
// 32-bit int, float, bool, three floats, text, and a reference to a networked object (its
// network id as a varuint, 0 for none). An id this peer does not know reads as no object.
#include "engine/log/Log.h"
#include "engine/math/Vec3.h"
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tf {
class GameObject;
}

namespace tf::net {

// Finds a networked object of this peer by its network id; nullptr when there is none.
using ObjectLookup = std::function<GameObject*(std::uint32_t netId)>;

// 0 for nullptr or an object that is not spawned on the network.
std::uint32_t networkIdOf(const GameObject* go);

// Longest text a value may carry; longer ones are malformed.
constexpr std::size_t kMaxTextValue = 4096;

template <class T> struct ArgCodec;

template <> struct ArgCodec<std::int32_t> {
  static void write(BinaryWriter& w, std::int32_t v) { w.writeInt32(v); }
  static std::int32_t read(BinaryReader& r, const ObjectLookup&) { return r.readInt32(); }
};

template <> struct ArgCodec<float> {
  static void write(BinaryWriter& w, float v) { w.writeFloat(v); }
  static float read(BinaryReader& r, const ObjectLookup&) { return r.readFloat(); }
};

template <> struct ArgCodec<bool> {
  static void write(BinaryWriter& w, bool v) { w.writeBool(v); }
  static bool read(BinaryReader& r, const ObjectLookup&) { return r.readBool(); }
};

template <> struct ArgCodec<Vec3> {
  static void write(BinaryWriter& w, const Vec3& v) {
    w.writeFloat(v.x);
    w.writeFloat(v.y);
    w.writeFloat(v.z);
  }
  static Vec3 read(BinaryReader& r, const ObjectLookup&) {
    Vec3 v;
    v.x = r.readFloat();
    v.y = r.readFloat();
    v.z = r.readFloat();
    return v;
  }
};

template <> struct ArgCodec<std::string> {
  static void write(BinaryWriter& w, const std::string& v) {
    if (v.size() > kMaxTextValue)
      log::error("A network text of {} bytes is over {}: peers will refuse it", v.size(), kMaxTextValue);
    w.writeText(v);
  }
  static std::string read(BinaryReader& r, const ObjectLookup&) { return r.readText(kMaxTextValue); }
};

template <> struct ArgCodec<GameObject*> {
  static void write(BinaryWriter& w, const GameObject* go) { w.writeVarUint(networkIdOf(go)); }
  static GameObject* read(BinaryReader& r, const ObjectLookup& lookup) {
    const std::uint32_t id = r.readVarUint();
    return r.ok() && id != 0 && lookup ? lookup(id) : nullptr;
  }
};

}  // namespace tf::net
