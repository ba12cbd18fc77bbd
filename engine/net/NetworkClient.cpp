/*
 * Turns the server's messages into objects, state and calls on this peer. Bytes from the transport
 * enter through onMessage, which handles them at once or queues them while a spawn waits for its
 * prefab; releaseHeld drains that queue, and both end in handle. The host's own client takes
 * another path: its messages come through queueLocalMessage and runLocalMessages, and its lookups
 * go to the server's table. objects_ holds what a remote client built, failed_ and failedOrder_
 * the ids it could not build.
 */
#include "engine/net/NetworkClient.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Escape.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace tf::net {
namespace {

constexpr std::string_view kFromServer = "the server";

}  // namespace

void NetworkClient::startLocal() { active_ = connected_ = local_ = true; }

void NetworkClient::startRemote() {
  active_ = true;
  connected_ = local_ = false;
}

// unbind() comes before destroy() so that NetworkIdentity::onDestroy finds no manager and does not
// call forget(), which would erase from objects_ during this loop. For a host's client objects_ is
// empty, so the server's objects stay. hold_ keeps its value for the next start.
void NetworkClient::stop() {
  for (auto& [netId, ref] : objects_) {
    if (NetworkIdentity* id = ref.get()) {
      id->unbind();
      manager_.scene().destroy(id->gameObject());
    }
  }
  objects_.clear();
  failed_.clear();
  failedOrder_.clear();
  localMessages_.clear();
  held_.clear();
  active_ = connected_ = local_ = false;
}

NetworkIdentity* NetworkClient::identity(std::uint32_t netId) const {
  // With local_ set the server must be active: NetworkManager::findObject then asks the server,
  // but without one it would come back to this client and recurse without end. startHost and
  // stopServer keep that order.
  if (local_) {
    GameObject* go = manager_.findObject(netId);
    return go ? go->getComponent<NetworkIdentity>() : nullptr;
  }
  auto it = objects_.find(netId);
  return it == objects_.end() ? nullptr : it->second.get();
}

GameObject* NetworkClient::find(std::uint32_t netId) const {
  NetworkIdentity* id = identity(netId);
  return id ? &id->gameObject() : nullptr;
}

void NetworkClient::forget(NetworkIdentity& id) {
  auto it = objects_.find(id.netId());
  if (it != objects_.end() && it->second.get() == &id) objects_.erase(it);
}

// failed_ and failedOrder_ hold the same ids, one for lookup and one for age. The 1025th id pushes
// the oldest out of both.
void NetworkClient::rememberFailed(std::uint32_t netId) {
  if (!failed_.insert(netId).second) return;
  failedOrder_.push_back(netId);
  if (failedOrder_.size() <= kMaxFailedSpawns) return;
  failed_.erase(failedOrder_.front());
  failedOrder_.pop_front();
}

bool NetworkClient::forgetFailed(std::uint32_t netId) {
  if (!failed_.erase(netId)) return false;
  failedOrder_.erase(std::find(failedOrder_.begin(), failedOrder_.end(), netId));
  return true;
}

void NetworkClient::queueLocalMessage(std::vector<std::uint8_t> message) {
  localMessages_.push_back(std::move(message));
}

void NetworkClient::runLocalMessages() {
  std::vector<std::vector<std::uint8_t>> batch;
  // The swap gives the handlers an empty queue to add to, so a call they queue waits for the next
  // run and the batch being walked does not change.
  batch.swap(localMessages_);
  for (const auto& bytes : batch)
    if (auto m = NetMessageCodec::decode(bytes, "the host's own server", &manager_.repeats())) handle(*m);
}

void NetworkClient::onMessage(ByteView bytes, double now) {
  // While anything is held, each new message queues behind it, since it may concern the object
  // whose spawn is waiting. Message 4097 forces the front one out.
  if (!held_.empty()) {
    held_.push_back({now, {bytes.begin(), bytes.end()}});
    if (held_.size() > kMaxHeld) releaseHeld(now, true);
    return;
  }
  auto m = NetMessageCodec::decode(bytes, kFromServer, &manager_.repeats());
  if (!m) return;
  if (waitsForPrefab(*m))
    held_.push_back({now, {bytes.begin(), bytes.end()}});
  else
    handle(*m);
}

bool NetworkClient::waitsForPrefab(const NetMessage& message) const {
  const auto* spawn = std::get_if<SpawnMessage>(&message);
  return hold_ > 0 && spawn && !local_ && !manager_.findPrefab(spawn->prefab);
}

void NetworkClient::releaseHeld(double now, bool oneAtLeast) {
  while (!held_.empty()) {
    // Taken out of the queue first, so the bytes the decoded message points into stay alive in
    // front even if handling changes held_.
    Held front = std::move(held_.front());
    held_.pop_front();
    auto m = NetMessageCodec::decode(front.bytes, kFromServer, &manager_.repeats());
    if (!m) continue;
    // With a hold of 2 seconds, a spawn that arrived at 10.0 still waits at 11.9 and is handled at
    // 12.0. oneAtLeast skips this test for the first message that decodes, and is then cleared.
    if (!oneAtLeast && waitsForPrefab(*m) && now - front.since < hold_) {
      held_.push_front(std::move(front));
      return;
    }
    oneAtLeast = false;
    handle(*m);  // a spawn still without its prefab is dropped there, with its line
  }
}

void NetworkClient::handle(const NetMessage& message) {
  if (const auto* m = std::get_if<SpawnMessage>(&message)) {
    spawn(*m);
  } else if (const auto* m = std::get_if<StateMessage>(&message)) {
    applyState(*m);
  } else if (const auto* m = std::get_if<CallMessage>(&message)) {
    handleCall(*m);
  } else if (const auto* m = std::get_if<DespawnMessage>(&message)) {
    if (forgetFailed(m->netId)) return;
    NetworkIdentity* id = identity(m->netId);
    if (!id) {
      manager_.repeats().warn(kFromServer, "NetworkClient: the server removed object {}, which is not here", m->netId);
      return;
    }
    objects_.erase(m->netId);
    id->unbind();
    manager_.scene().destroy(id->gameObject());
  }
}

void NetworkClient::spawn(const SpawnMessage& m) {
  if (local_) return;  // the host's own client already has the server's objects
  log::RepeatLimiter& lines = manager_.repeats();
  if (objects_.count(m.netId) || failed_.count(m.netId)) {
    lines.error(kFromServer, "NetworkClient: the server spawned object {} twice; dropped", m.netId);
    return;
  }
  const Prefab* prefab = manager_.findPrefab(m.prefab);
  if (!prefab) {
    lines.error(kFromServer, "NetworkClient: object {} is of prefab '{}', which is not registered here; dropped",
                m.netId, log::escaped(m.prefab));
    rememberFailed(m.netId);
    return;
  }
  GameObject& go = prefab->instantiate(manager_.scene());
  auto* id = go.getComponent<NetworkIdentity>();
  id->setPrefab(m.prefab);
  id->bindClient(manager_, m.netId, (m.flags & SpawnMessage::kOwned) != 0, (m.flags & SpawnMessage::kPlayer) != 0);
  go.transform().setPosition(m.position);
  go.transform().setRotation(m.rotation);
  go.transform().setLocalScale(m.scale);
  // States are matched to components by position, so the counts must agree before any is read.
  bool ok = m.states.size() == id->components().size();
  if (!ok)
    lines.error(kFromServer, "NetworkClient: object {} ('{}') came with {} component states for {} components; dropped",
                m.netId, log::escaped(m.prefab), m.states.size(), id->components().size());
  for (std::size_t i = 0; ok && i < m.states.size(); ++i) ok = id->components()[i]->readFullState(m.states[i]);
  if (!ok) {
    // Unbound first, so that destroying the half-built object does not report back to forget().
    id->unbind();
    manager_.scene().destroy(go);
    rememberFailed(m.netId);
    return;
  }
  // Entered once every state was read, and before the start hooks, which can then find the object
  // by its id.
  objects_[m.netId] = id;
  id->startOnClient();
}

void NetworkClient::applyState(const StateMessage& m) {
  if (local_) return;
  // A bad entry is skipped on its own; the entries after it are still applied.
  for (const StateEntry& e : m.entries) {
    NetworkIdentity* id = identity(e.netId);
    if (!id) {
      if (!failed_.count(e.netId))
        manager_.repeats().warn(kFromServer, "NetworkClient: state for unknown object {}; dropped", e.netId);
      continue;
    }
    if (e.component >= id->components().size()) {
      manager_.repeats().error(kFromServer, "NetworkClient: state for component {} of object {}, which has {}; dropped",
                               e.component, e.netId, id->components().size());
      continue;
    }
    id->components()[e.component]->readChanges(e.delta);
  }
}

void NetworkClient::handleCall(const CallMessage& m) {
  NetworkIdentity* id = identity(m.netId);
  if (!id) {
    if (!failed_.count(m.netId))
      manager_.repeats().warn(kFromServer, "NetworkClient: call for unknown object {}; dropped", m.netId);
    return;
  }
  // A command is meant to run on the server; one that arrives here is looked up to name it in the
  // log and is not invoked.
  const bool command = m.type == MessageType::Command;
  RemoteCallBase* call =
      id->findCall(command ? CallKind::Command : CallKind::ClientCall, m.component, m.index, kFromServer);
  if (!call) return;
  if (command) {
    const std::string line = fmt::format("Command {} called on client.", call->name());
    manager_.repeats().write(log::Level::Error, kFromServer, line, line);  // each its own kind: one cannot hide another
    return;
  }
  BinaryReader r(m.args, fmt::format("arguments of {}", call->name()), &manager_.repeats(), kFromServer);
  call->invoke(r, [this](std::uint32_t netId) { return find(netId); });
}

}  // namespace tf::net
