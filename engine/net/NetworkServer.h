#pragma once
// The server side of a NetworkManager: connections, spawned objects, replicated state going
// out, commands coming in (run only when they come from the object's owner).
#include "engine/net/ConnectionId.h"
#include "engine/net/NetMessageCodec.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace tf {
class GameObject;
}

namespace tf::net {

class NetworkIdentity;
class NetworkManager;

class NetworkServer {
 public:
  explicit NetworkServer(NetworkManager& manager) : manager_(manager) {}

  void start();
  // Destroys every spawned object here; the transport is stopped by the manager.
  void stop();
  bool active() const { return active_; }
  bool hasLocalClient() const { return local_; }

  void connectLocal();     // the host's own client joins
  void disconnectLocal();  // and leaves
  void onConnected(ConnectionId c);
  void onDisconnected(ConnectionId c);
  void onMessage(ConnectionId c, ByteView bytes);

  bool spawn(GameObject& go, ConnectionId owner, bool player);
  void forget(NetworkIdentity& identity);
  void sendToClients(const std::vector<std::uint8_t>& message);
  void queueLocalCommand(std::vector<std::uint8_t> message);

  void runLocalCommands();
  void sendChanges(double now);
  GameObject* find(std::uint32_t netId) const;
  std::size_t objectCount() const { return objects_.size(); }

 private:
  void sendSpawn(NetworkIdentity& identity, ConnectionId to);
  void handleCommand(ConnectionId from, const CallMessage& m);
  void addPlayer(ConnectionId c);
  void removeOwnedBy(ConnectionId c);
  NetworkIdentity* identity(std::uint32_t netId) const;

  NetworkManager& manager_;
  bool active_ = false;
  bool local_ = false;
  std::set<ConnectionId> connections_;  // remote ones
  std::map<std::uint32_t, Ref<NetworkIdentity>> objects_;
  std::uint32_t nextNetId_ = 1;
  std::vector<std::vector<std::uint8_t>> localCommands_;
  double lastSync_ = -1e9;
};

}  // namespace tf::net
