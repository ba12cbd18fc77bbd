/*
 * Connects the server side, the client side, the transport and the prefab table, and drives them
 * from one engine hook. startHost and startClient are refused while either side is active, so a
 * peer is either a server, with or without its own client, or a remote client. Each step runs the
 * host's commands and the state sync, releases held messages, handles transport events for the
 * active side, then runs the host's client calls and flushes. Outgoing calls pass through
 * sendCall, which picks the connection or a local queue.
 */
#include "engine/net/NetworkManager.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/net/ServerLostListener.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

namespace tf::net {

NetworkManager::NetworkManager()
    : server_(std::make_unique<NetworkServer>(*this)), client_(std::make_unique<NetworkClient>(*this)) {}

// Defined here because the unique_ptr members need the complete NetworkServer and NetworkClient
// types, which the header just declares.
NetworkManager::~NetworkManager() = default;

void NetworkManager::reflect(Reflector& r) {
  r.field("playerPrefab", playerPrefab_);
  r.field("spawnPrefabs", spawnPrefabs_);
  r.field("address", settings_.address);
  // Read into an int, not into the 16-bit settings_.port, so that awake can see an out-of-range
  // value: 70000 would otherwise wrap to 4464.
  r.field("port", port_);
  r.field("maxConnections", settings_.maxConnections);
  r.field("portRange", settings_.portRange);
  r.field("syncInterval", syncInterval_);
}

void NetworkManager::awake() {
  if (port_ >= 0 && port_ <= 65535)
    settings_.port = static_cast<std::uint16_t>(port_);
  else
    log::error("NetworkManager: port {} is out of range; using {}", port_, settings_.port);
  for (const auto& p : spawnPrefabs_) registerPrefab(p);
  hook_ = engine().addHook(Engine::Phase::Network, [this] { step(); });
}

void NetworkManager::onDestroy() {
  stopClient();
  stopServer();
  // The hook captures this, so it must not outlive the manager.
  if (hook_) engine().removeHook(hook_);
  hook_ = 0;
}

void NetworkManager::setPlayerPrefab(std::shared_ptr<const Prefab> prefab) { playerPrefab_ = std::move(prefab); }

void NetworkManager::registerPrefab(std::shared_ptr<const Prefab> prefab) {
  if (!prefab) return;
  if (!prefab->root().getComponent<NetworkIdentity>()) {
    log::error("NetworkManager: prefab '{}' has no NetworkIdentity on its root and cannot be spawned", prefab->path());
    return;
  }
  prefabs_[prefab->path()] = std::move(prefab);
}

void NetworkManager::unregisterPrefab(std::string_view path) {
  auto it = prefabs_.find(path);
  if (it != prefabs_.end()) prefabs_.erase(it);
}

void NetworkManager::clearPrefabs() { prefabs_.clear(); }

// The player prefab is looked up first and needs no registration, so clearPrefabs() does not
// affect it.
const Prefab* NetworkManager::findPrefab(std::string_view path) const {
  if (playerPrefab_ && playerPrefab_->path() == path) return playerPrefab_.get();
  auto it = prefabs_.find(path);
  return it == prefabs_.end() ? nullptr : it->second.get();
}

bool NetworkManager::startHost() {
  if (isServerActive() || isClientActive()) {
    log::error("NetworkManager: start host refused: stop the running {} first", isServerActive() ? "server" : "client");
    return false;
  }
  transport_.setSettings(settings_);
  // The order matters: a failed transport leaves both sides inactive, the server must be active
  // before a local client looks objects up in it, and the client must be active before
  // connectLocal() spawns the player, whose start hooks may already send commands.
  if (!transport_.startServer()) return false;
  server_->start();
  client_->startLocal();
  server_->connectLocal();
  log::info("NetworkManager: host started at {}", transport_.serverUri());
  return true;
}

bool NetworkManager::startClient(std::string_view uri) {
  if (isServerActive() || isClientActive()) {
    log::error("NetworkManager: start client refused: stop the running {} first",
               isServerActive() ? "server" : "client");
    return false;
  }
  transport_.setSettings(settings_);
  if (!transport_.startClient(uri)) return false;
  client_->startRemote();
  return true;
}

// On a host the transport stays open and the server goes on for the other peers, while the objects
// owned by the local connection are destroyed.
void NetworkManager::stopClient() {
  if (!client_->active()) return;
  if (client_->local()) {
    server_->disconnectLocal();
  } else {
    transport_.stop();
  }
  client_->stop();
  log::info("NetworkManager: client stopped");
}

void NetworkManager::stopServer() {
  if (!server_->active()) return;
  if (client_->local()) stopClient();  // the host's own client has nothing left to talk to
  transport_.stop();
  server_->stop();
  log::info("NetworkManager: server stopped");
}

void NetworkManager::setSpawnHold(double seconds) { client_->setHold(seconds); }

bool NetworkManager::isServerActive() const { return server_->active(); }
bool NetworkManager::isClientActive() const { return client_->active(); }
bool NetworkManager::isClientConnected() const { return client_->active() && client_->connected(); }
bool NetworkManager::hasLocalClient() const { return server_->active() && server_->hasLocalClient(); }

GameObject& NetworkManager::instantiate(const Prefab& prefab, GameObject* parent) {
  GameObject& go = prefab.instantiate(scene(), parent);
  // spawn() refuses an object without this path, since clients build their copy from it.
  if (auto* id = go.getComponent<NetworkIdentity>()) id->setPrefab(prefab.path());
  return go;
}

bool NetworkManager::spawn(GameObject& go) {
  if (!isServerActive()) {
    log::error("NetworkManager: cannot spawn '{}': no server is running", go.name());
    return false;
  }
  return server_->spawn(go, kNoConnection, false);
}

GameObject* NetworkManager::findObject(std::uint32_t netId) const {
  if (server_->active()) return server_->find(netId);
  return client_->find(netId);
}

std::size_t NetworkManager::objectCount() const {
  return server_->active() ? server_->objectCount() : client_->objectCount();
}

bool NetworkManager::sendMessage(ConnectionId to, std::span<const std::uint8_t> message) {
  if (message.size() > settings_.maxMessageSize) {
    log::error("NetworkManager: a message of {} bytes is over the bound of {}; dropped", message.size(),
               settings_.maxMessageSize);
    return false;
  }
  return transport_.send(to, message);
}

// Both directions are encoded and size-checked alike, so the host's own calls obey the same bound
// as those sent out. A command goes to the server's queue on a host, or over the connection on a
// remote client; a client call goes to every remote connection and, on a host with its client, to
// that client's queue too.
void NetworkManager::sendCall(NetworkIdentity& identity, const NetworkedComponent& from, const RemoteCallBase& call,
                              std::span<const std::uint8_t> args) {
  const bool command = call.kind() == CallKind::Command;
  BinaryWriter w;
  NetMessageCodec::writeCall(w, command ? MessageType::Command : MessageType::ClientCall, identity.netId(),
                             from.componentIndex(), call.index(), args);
  if (w.size() > settings_.maxMessageSize) {
    log::error("{} dropped: {} bytes is over the message bound of {}", call.name(), w.size(), settings_.maxMessageSize);
    return;
  }
  if (command) {
    if (!client_->active()) {
      log::error("Command {} dropped: no client is running", call.name());
    } else if (client_->local()) {
      server_->queueLocalCommand(w.take());
    } else if (!client_->connected()) {
      log::warn("Command {} dropped: the client is not connected yet", call.name());
    } else {
      sendMessage(Transport::kServerConnection, w.data());
    }
    return;
  }
  if (!server_->active()) {
    log::error("Client call {} dropped: no server is running", call.name());
    return;
  }
  server_->sendToClients(w.data());
  // take() hands the buffer over, so the remote sends come first.
  if (client_->local()) client_->queueLocalMessage(w.take());
}

void NetworkManager::onIdentityDestroyed(NetworkIdentity& identity) {
  if (identity.isServer())
    server_->forget(identity);
  else
    client_->forget(identity);
}

void NetworkManager::step() {
  if (!server_->active() && !client_->active()) return;
  const double now = time().unscaledTime();
  if (server_->active()) {
    // Commands run before sendChanges() so that what they change can go out in this same step.
    server_->runLocalCommands();
    server_->sendChanges(now);
  }
  // Done before poll(), so that held messages whose prefab has come are handled ahead of newer
  // ones.
  if (client_->active() && !client_->local()) client_->releaseHeld(now);
  events_.clear();
  transport_.poll(events_);
  // The active checks are made again for each event, because a handler may stop either side; once
  // stopClient() has run for a remote client, the remaining events are skipped.
  for (TransportEvent& e : events_) {
    if (server_->active()) {
      switch (e.type) {
        case TransportEvent::Type::Connected: server_->onConnected(e.connection); break;
        case TransportEvent::Type::Disconnected: server_->onDisconnected(e.connection); break;
        case TransportEvent::Type::Message: server_->onMessage(e.connection, e.data); break;
      }
    } else if (client_->active() && !client_->local()) {
      switch (e.type) {
        case TransportEvent::Type::Connected: client_->onConnected(); break;
        case TransportEvent::Type::Disconnected:
          log::warn("NetworkManager: the server is gone");
          // Told before stopClient(), while the client is still active.
          if (auto* listener = scene().findObjectOfType<ServerLostListener>()) listener->serverLost();
          stopClient();
          break;
        case TransportEvent::Type::Message: client_->onMessage(e.data, now); break;
      }
    }
  }
  // Comes after the events, so client calls made by commands that just arrived reach the host's
  // client in this step.
  if (client_->local()) client_->runLocalMessages();
  transport_.flush();
  repeats_.tick();
}

}  // namespace tf::net
