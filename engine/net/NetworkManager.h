#pragma once
// The network game of one engine: host (a server plus this peer's own client, with no socket
// between them), client of another peer's host, stop client, stop server. The server makes
// one player object per connection (the host's own included) from the player prefab, owned by
// that connection, and spawns objects made from registered prefabs on every client; late
// joiners get every existing object with its full state. Once per frame, in the engine's
// network phase: the host's own commands run, changed replicated variables go out when the
// sync interval has passed, and what arrived is handled.
#include "engine/log/RepeatLimiter.h"
#include "engine/net/ConnectionId.h"
#include "engine/net/Transport.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf {
class Prefab;
}

namespace tf::net {

class NetworkClient;
class NetworkIdentity;
class NetworkServer;
class NetworkedComponent;
class RemoteCallBase;

class NetworkManager final : public Component {
 public:
  NetworkManager();
  ~NetworkManager() override;

  void reflect(Reflector& r) override;
  void awake() override;
  void onDestroy() override;

  // Read at each start.
  TransportSettings& settings() { return settings_; }
  float syncInterval() const { return syncInterval_; }
  void setSyncInterval(float seconds) { syncInterval_ = seconds; }

  void setPlayerPrefab(std::shared_ptr<const Prefab> prefab);
  const std::shared_ptr<const Prefab>& playerPrefab() const { return playerPrefab_; }
  // Prefabs the server may spawn on clients, by their path; every peer registers the same ones.
  void registerPrefab(std::shared_ptr<const Prefab> prefab);
  void unregisterPrefab(std::string_view path);
  void clearPrefabs();  // the player prefab stays
  const Prefab* findPrefab(std::string_view path) const;

  // As a client: how long a spawn of a prefab not registered yet may wait for it (see
  // NetworkClient); 0, the default, drops it at once.
  void setSpawnHold(double seconds);
  bool startHost();
  bool startClient(std::string_view uri);
  void stopClient();
  void stopServer();
  bool isServerActive() const;
  bool isClientActive() const;
  bool isClientConnected() const;
  bool hasLocalClient() const;  // a host with its own client running

  // An object from a registered prefab, ready to be spawned; on the server only.
  GameObject& instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  // Sends an object made by instantiate() to every client; false (logged) when it cannot.
  bool spawn(GameObject& go);
  // A networked object of this peer by its id (the server's objects on a host).
  GameObject* findObject(std::uint32_t netId) const;
  std::size_t objectCount() const;

  Transport& transport() { return transport_; }
  // Lines about what peers send, rate-limited per connection.
  log::RepeatLimiter& repeats() { return repeats_; }

  // Layer side.
  void sendCall(NetworkIdentity& identity, const NetworkedComponent& from, const RemoteCallBase& call,
                std::span<const std::uint8_t> args);
  void onIdentityDestroyed(NetworkIdentity& identity);
  bool sendMessage(ConnectionId to, std::span<const std::uint8_t> message);
  void step();

 private:
  TransportSettings settings_;
  int port_ = 7777;  // as the scene sets it; copied into settings_ in awake
  float syncInterval_ = 0.1f;
  std::shared_ptr<const Prefab> playerPrefab_;
  std::vector<std::shared_ptr<const Prefab>> spawnPrefabs_;  // as set in the scene
  std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs_;
  Transport transport_;
  std::unique_ptr<NetworkServer> server_;
  std::unique_ptr<NetworkClient> client_;
  std::vector<TransportEvent> events_;
  log::RepeatLimiter repeats_;
  int hook_ = 0;
};

}  // namespace tf::net
