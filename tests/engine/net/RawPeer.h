#pragma once
// A bare transport speaking the layer's messages by hand, to see and forge what is on the wire.
#include "engine/net/NetMessageCodec.h"
#include "engine/net/Transport.h"
#include "engine/serial/BinaryWriter.h"
#include "tests/engine/net/Loopback.h"

#include <optional>
#include <vector>

namespace tf::net::test {

struct RawPeer {
  Transport transport;
  std::vector<TransportEvent> events;

  void poll() { transport.poll(events); }
  bool startServer() {
    transport.setSettings(loopbackServer());
    return transport.startServer();
  }

  std::vector<const TransportEvent*> messages() const {
    std::vector<const TransportEvent*> out;
    for (const auto& e : events)
      if (e.type == TransportEvent::Type::Message) out.push_back(&e);
    return out;
  }
  // Decoded messages of one kind; their views point into `events`.
  template <class M> std::vector<M> received() const {
    std::vector<M> out;
    for (const TransportEvent* e : messages())
      if (auto m = NetMessageCodec::decode(e->data, "test"))
        if (auto* x = std::get_if<M>(&*m)) out.push_back(*x);
    return out;
  }
  // The id of the player object the server made for this connection.
  std::optional<std::uint32_t> ownPlayer() const {
    for (const SpawnMessage& s : received<SpawnMessage>())
      if (s.flags == (SpawnMessage::kPlayer | SpawnMessage::kOwned)) return s.netId;
    return std::nullopt;
  }
  void send(const BinaryWriter& w, ConnectionId to = Transport::kServerConnection) { transport.send(to, w.data()); }
};

inline BinaryWriter callMessage(MessageType type, std::uint32_t netId, std::uint8_t component, std::uint8_t index,
                                const BinaryWriter& args) {
  BinaryWriter w;
  NetMessageCodec::writeCall(w, type, netId, component, index, args.data());
  return w;
}

}  // namespace tf::net::test
