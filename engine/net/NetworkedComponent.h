#pragma once
// Base of a component that takes part in the network game: it carries replicated variables,
// commands and client calls (members of the types in Replicated.h and RemoteCall.h), and
// tells which side it runs on. It lives on an object with a NetworkIdentity (or under one).
// Network state is known from the onStart* callbacks and start() on, not yet in awake().
#include "engine/net/ConnectionId.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Replicated.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tf::net {

class NetworkedComponent : public Component {
 public:
  static constexpr std::size_t kMaxReplicated = 64;
  static constexpr std::size_t kMaxCalls = 255;

  bool isServer() const;       // this peer's server runs the object
  bool isClient() const;       // this peer's client has the object (the host's too)
  bool isLocalPlayer() const;  // the player object of this peer's own connection
  bool hasAuthority() const;   // owned by this peer's own connection
  NetworkIdentity* identity() const;
  std::uint32_t netId() const;

  // Called by the layer once the object is known to the network on this peer.
  virtual void onStartServer() {}
  virtual void onStartClient() {}
  virtual void onStartLocalPlayer() {}

  // Layer side.
  std::uint64_t changeMask() const { return changed_; }
  void clearChanges() { changed_ = 0; }
  std::size_t replicatedCount() const { return replicated_.size(); }
  void writeFullState(BinaryWriter& w) const;
  void writeChanges(BinaryWriter& w) const;
  // Both check the whole block before storing anything; false (logged) when it is malformed.
  bool readFullState(std::span<const std::uint8_t> block);
  bool readChanges(std::span<const std::uint8_t> block);
  RemoteCallBase* call(CallKind kind, std::uint8_t index) const;
  void sendCall(const RemoteCallBase& call, const BinaryWriter& args);
  void bind(NetworkIdentity* identity, std::uint8_t index);
  std::uint8_t componentIndex() const { return index_; }

 private:
  friend class ReplicatedBase;
  friend class RemoteCallBase;
  std::uint8_t addReplicated(ReplicatedBase& v);
  std::uint8_t addCall(RemoteCallBase& c);
  bool readBlock(std::span<const std::uint8_t> block, bool withMask);

  std::vector<ReplicatedBase*> replicated_;
  std::vector<RemoteCallBase*> commands_;
  std::vector<RemoteCallBase*> clientCalls_;
  std::uint64_t changed_ = 0;
  Ref<NetworkIdentity> identity_;
  std::uint8_t index_ = 0;
};

}  // namespace tf::net
