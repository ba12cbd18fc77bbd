/*
 * Keeps the table of spawned objects and tells remote clients about them: a spawn with full state,
 * then changed state, then a despawn. start() comes first, connectLocal() adds the host's own
 * client, and onConnected() brings a late joiner up to date. Commands reach handleCommand from a
 * connection or from the local queue, and run if the sender owns the object. connections_ holds
 * remote peers alone; local_ stands for the host's client, which shares these objects.
 */
#include "engine/net/NetworkServer.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/Scene.h"
#include "engine/serial/BinaryWriter.h"

#include <type_traits>

namespace tf::net {

// Ids start at 1 because 0 means no network id. The far-past lastSync_ lets the first
// sendChanges() through.
void NetworkServer::start() {
  active_ = true;
  local_ = false;
  nextNetId_ = 1;
  lastSync_ = -1e9;
}

// Objects are unbound before they are destroyed, so onDestroy does not reach forget(), which would
// erase from objects_ in mid-loop and send despawns.
void NetworkServer::stop() {
  for (auto& [netId, ref] : objects_) {
    if (NetworkIdentity* id = ref.get()) {
      id->unbind();
      manager_.scene().destroy(id->gameObject());
    }
  }
  objects_.clear();
  connections_.clear();
  localCommands_.clear();
  active_ = local_ = false;
}

NetworkIdentity* NetworkServer::identity(std::uint32_t netId) const {
  auto it = objects_.find(netId);
  return it == objects_.end() ? nullptr : it->second.get();
}

GameObject* NetworkServer::find(std::uint32_t netId) const {
  NetworkIdentity* id = identity(netId);
  return id ? &id->gameObject() : nullptr;
}

void NetworkServer::connectLocal() {
  // Set before the player is spawned, as spawn() runs the client start hooks just when local_ is
  // true.
  local_ = true;
  addPlayer(kLocalConnection);
}

void NetworkServer::disconnectLocal() {
  local_ = false;
  localCommands_.clear();
  removeOwnedBy(kLocalConnection);
}

void NetworkServer::onConnected(ConnectionId c) {
  // The new peer first gets the existing objects, then its player through spawn(), which sends to
  // connections_ and so needs c in it. With the player made first, the loop would send it a second
  // time.
  connections_.insert(c);
  for (auto& [netId, ref] : objects_)
    if (NetworkIdentity* id = ref.get(); id && !id->gameObject().isPendingDestroy()) sendSpawn(*id, c);
  addPlayer(c);
}

void NetworkServer::onDisconnected(ConnectionId c) {
  // Removed first, so the despawns of its objects are not sent to it.
  connections_.erase(c);
  removeOwnedBy(c);
}

void NetworkServer::addPlayer(ConnectionId c) {
  const auto& prefab = manager_.playerPrefab();
  if (!prefab) {
    log::warn("NetworkServer: no player prefab is set; connection {} gets no player object", c);
    return;
  }
  spawn(manager_.instantiate(*prefab), c, true);
}

// Unlike in stop(), the objects stay bound, so their destruction reaches forget() and the
// remaining clients get a despawn.
void NetworkServer::removeOwnedBy(ConnectionId c) {
  for (auto& [netId, ref] : objects_)
    if (NetworkIdentity* id = ref.get(); id && id->owner() == c) manager_.scene().destroy(id->gameObject());
}

bool NetworkServer::spawn(GameObject& go, ConnectionId owner, bool player) {
  auto* id = go.getComponent<NetworkIdentity>();
  if (!id) {
    log::error("NetworkServer: cannot spawn '{}': it has no NetworkIdentity", go.name());
    return false;
  }
  if (id->isServer()) {
    log::error("NetworkServer: '{}' is already spawned as object {}", go.name(), id->netId());
    return false;
  }
  // Clients build their copy from the prefab path, so it must be set and known here.
  if (id->prefabPath().empty() || !manager_.findPrefab(id->prefabPath())) {
    log::error(
        "NetworkServer: cannot spawn '{}': it was not made by NetworkManager::instantiate from a registered prefab",
        go.name());
    return false;
  }
  const std::uint32_t netId = nextNetId_++;
  id->bindServer(manager_, netId, owner, player);
  for (NetworkedComponent* c : id->components()) c->clearChanges();  // the spawn carries everything
  objects_[netId] = id;
  // The spawn goes out before the start hooks, so client calls made in them are sent after the
  // spawn they refer to.
  for (ConnectionId c : connections_) sendSpawn(*id, c);
  id->startOnServer();
  // Remote clients run these hooks in NetworkClient::spawn; the host's client shares this object
  // and gets them here.
  if (local_) id->startOnClient();
  return true;
}

void NetworkServer::sendSpawn(NetworkIdentity& id, ConnectionId to) {
  SpawnMessage m;
  m.netId = id.netId();
  m.prefab = id.prefabPath();
  m.flags = static_cast<std::uint8_t>((id.isPlayer() ? SpawnMessage::kPlayer : 0) |
                                      (id.owner() == to ? SpawnMessage::kOwned : 0));
  const Transform& t = id.gameObject().transform();
  m.position = t.position();
  m.rotation = t.rotation();
  m.scale = t.localScale();
  BinaryWriter w;
  NetMessageCodec::writeSpawnHeader(w, m);
  // The client compares this count with its own components and drops the object if they differ.
  w.writeVarUint(static_cast<std::uint32_t>(id.components().size()));
  BinaryWriter state;
  for (const NetworkedComponent* c : id.components()) {
    state.clear();
    c->writeFullState(state);
    w.writeBytes(state.data());
  }
  manager_.sendMessage(to, w.data());
}

void NetworkServer::forget(NetworkIdentity& id) {
  auto it = objects_.find(id.netId());
  if (it == objects_.end() || it->second.get() != &id) return;
  objects_.erase(it);
  BinaryWriter w;
  NetMessageCodec::writeDespawn(w, id.netId());
  sendToClients(w.data());
}

void NetworkServer::sendToClients(const std::vector<std::uint8_t>& message) {
  for (ConnectionId c : connections_) manager_.sendMessage(c, message);
}

void NetworkServer::queueLocalCommand(std::vector<std::uint8_t> message) {
  localCommands_.push_back(std::move(message));
}

void NetworkServer::runLocalCommands() {
  std::vector<std::vector<std::uint8_t>> batch;
  // A command queued while this batch runs goes into the emptied queue and waits for the next
  // step.
  batch.swap(localCommands_);
  for (const auto& bytes : batch) {
    auto m = NetMessageCodec::decode(bytes, "the host's own client", &manager_.repeats());
    if (auto* call = m ? std::get_if<CallMessage>(&*m) : nullptr) handleCommand(kLocalConnection, *call);
  }
}

void NetworkServer::onMessage(ConnectionId c, ByteView bytes) {
  const std::string from = fmt::format("connection {}", c);
  log::RepeatLimiter& lines = manager_.repeats();
  auto m = NetMessageCodec::decode(bytes, from, &lines);
  if (!m) return;
  auto* call = std::get_if<CallMessage>(&*m);
  if (!call) {
    lines.error(from, "NetworkServer: {} sent a message that only a server sends; dropped", from);
    return;
  }
  // A command is the one message from a client that is run; a client call is looked up just to
  // name it in the log.
  if (call->type == MessageType::Command) {
    handleCommand(c, *call);
    return;
  }
  NetworkIdentity* id = identity(call->netId);
  if (!id) {
    lines.error(from, "NetworkServer: {} sent a client call for unknown object {}; dropped", from, call->netId);
    return;
  }
  if (RemoteCallBase* rc = id->findCall(CallKind::ClientCall, call->component, call->index, from)) {
    const std::string line = fmt::format("RPC {} called on server.", rc->name());
    lines.write(log::Level::Error, from, line, line);  // each call its own kind: one cannot hide another
  }
}

void NetworkServer::handleCommand(ConnectionId from, const CallMessage& m) {
  const std::string who =
      from == kLocalConnection ? std::string("the host's own client") : fmt::format("connection {}", from);
  log::RepeatLimiter& lines = manager_.repeats();
  NetworkIdentity* id = identity(m.netId);
  if (!id) {
    lines.warn(who, "NetworkServer: command from {} for unknown object {}; dropped", who, m.netId);
    return;
  }
  RemoteCallBase* call = id->findCall(CallKind::Command, m.component, m.index, who);
  if (!call) return;
  if (id->owner() != from) {
    lines.warn(who, "Command {} on object {} refused: {} does not own it", call->name(), m.netId, who);
    return;
  }
  BinaryReader r(m.args, fmt::format("arguments of {} from {}", call->name(), who), &lines, who);
  call->invoke(r, [this](std::uint32_t netId) { return find(netId); });
}

void NetworkServer::sendChanges(double now) {
  // With an interval of 0.1, a sync at 5.00 holds back one at 5.06 and lets one at 5.11 through;
  // the next is counted from 5.11, so missed time is not made up.
  if (now - lastSync_ < manager_.syncInterval()) return;
  lastSync_ = now;
  const std::size_t bound = manager_.settings().maxMessageSize;
  BinaryWriter message, delta, entry;
  NetMessageCodec::writeStateStart(message);
  bool any = false;
  for (auto& [netId, ref] : objects_) {
    NetworkIdentity* id = ref.get();
    if (!id) continue;
    for (NetworkedComponent* c : id->components()) {
      if (c->changeMask() == 0) continue;
      delta.clear();
      c->writeChanges(delta);
      // Cleared even when nobody is connected: a later joiner gets the full state in its spawn.
      c->clearChanges();
      if (connections_.empty() || id->gameObject().isPendingDestroy()) continue;
      entry.clear();
      NetMessageCodec::writeStateEntry(entry, netId, c->componentIndex(), delta.data());
      // With a bound of 1000, a message of 900 bytes and an entry of 150, the 900 are sent and the
      // entry opens a new message. The any flag keeps a message without entries from being sent.
      if (any && message.size() + entry.size() > bound) {
        sendToClients(message.data());
        message.clear();
        NetMessageCodec::writeStateStart(message);
        any = false;
      }
      message.writeRaw(entry.data());
      any = true;
    }
  }
  if (any) sendToClients(message.data());
}

}  // namespace tf::net
