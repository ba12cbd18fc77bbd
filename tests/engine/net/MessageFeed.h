#pragma once
// Pushes arbitrary bytes through every decoder a network message meets on its way in: the
// framing, then component states and command arguments. Shared by the randomised test and the
// libFuzzer target. Returns false if a decoded view pointed outside the input.
#include "engine/net/NetMessageCodec.h"
#include "tests/engine/net/NetPeer.h"

namespace tf::net::test {

inline bool inside(ByteView part, ByteView whole) {
  if (part.empty()) return true;
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

inline bool feedMessage(ByteView bytes, TestPlayer& player) {
  auto m = NetMessageCodec::decode(bytes, "fuzz");
  if (!m) return true;
  bool ok = true;
  ObjectLookup none = [](std::uint32_t) -> GameObject* { return nullptr; };
  if (auto* s = std::get_if<SpawnMessage>(&*m)) {
    for (ByteView st : s->states) {
      ok = ok && inside(st, bytes);
      player.readFullState(st);
    }
  } else if (auto* st = std::get_if<StateMessage>(&*m)) {
    for (const StateEntry& e : st->entries) {
      ok = ok && inside(e.delta, bytes);
      player.readChanges(e.delta);
    }
  } else if (auto* c = std::get_if<CallMessage>(&*m)) {
    ok = ok && inside(c->args, bytes);
    const CallKind kind = c->type == MessageType::Command ? CallKind::Command : CallKind::ClientCall;
    if (RemoteCallBase* call = player.call(kind, c->index)) {
      BinaryReader r(c->args);
      call->invoke(r, none);
    }
  }
  return ok;
}

}  // namespace tf::net::test
