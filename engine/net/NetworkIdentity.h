#pragma once
// Marks the root of a networked object. Once spawned it has a network id unique in the game,
// and the networked components of its tree (in tree order, the same on every peer because
// every peer builds the object from the same prefab). Destroying a spawned object on the
// server removes it from every client.
#include "engine/net/ConnectionId.h"
#include "engine/net/RemoteCall.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf::net {

class NetworkManager;
class NetworkedComponent;

class NetworkIdentity final : public Component {
 public:
  NetworkIdentity();
  ~NetworkIdentity() override;

  std::uint32_t netId() const { return netId_; }
  bool isServer() const;
  bool isClient() const;
  bool isLocalPlayer() const { return player_ && hasAuthority(); }
  bool hasAuthority() const;
  bool isPlayer() const { return player_; }
  ConnectionId owner() const { return owner_; }  // server side
  const std::string& prefabPath() const { return prefab_; }

  void onDestroy() override;

  // Layer side.
  const std::vector<NetworkedComponent*>& components() const { return components_; }
  // The call a message names; nullptr (logged, naming `from`) when there is none.
  // Where lines about what peers send to this object go; null when it is off the network.
  log::RepeatLimiter* repeats() const;
  RemoteCallBase* findCall(CallKind kind, std::uint8_t component, std::uint8_t index, std::string_view from) const;
  void setPrefab(std::string path) { prefab_ = std::move(path); }
  void bindServer(NetworkManager& manager, std::uint32_t netId, ConnectionId owner, bool player);
  void bindClient(NetworkManager& manager, std::uint32_t netId, bool owned, bool player);
  void unbind();
  void startOnServer();
  void startOnClient();
  void sendCall(const NetworkedComponent& from, const RemoteCallBase& call, std::span<const std::uint8_t> args);

 private:
  void collectComponents();

  Ref<NetworkManager> manager_;
  std::string prefab_;
  std::uint32_t netId_ = 0;
  ConnectionId owner_ = kNoConnection;
  bool player_ = false;
  bool server_ = false;     // spawned by this peer's server
  bool remote_ = false;     // made by this peer's remote client
  bool ownedHere_ = false;  // remote client: the server said we own it
  std::vector<NetworkedComponent*> components_;
};

}  // namespace tf::net
