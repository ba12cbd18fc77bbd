/*
 * Binds the components of one object tree to the network and answers which side runs it and who
 * owns it. bindServer or bindClient sets the role flags and numbers the components, the start
 * methods then run their hooks, and unbind cuts the link to the manager. With no manager, the role
 * queries return false, calls are dropped and onDestroy reports nothing.
 */
#include "engine/net/NetworkIdentity.h"

#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace tf::net {

NetworkIdentity::NetworkIdentity() = default;
NetworkIdentity::~NetworkIdentity() = default;

// 0 means no network id: server ids start at 1. An object keeps its id after unbind().
std::uint32_t networkIdOf(const GameObject* go) {
  if (!go) return 0;
  const NetworkIdentity* id = go->getComponent<NetworkIdentity>();
  return id ? id->netId() : 0;
}

bool NetworkIdentity::isServer() const { return server_ && manager_ && manager_->isServerActive(); }

bool NetworkIdentity::isClient() const {
  if (!manager_) return false;
  return remote_ || (server_ && manager_->hasLocalClient());
}

// A remote client goes by what the server told it; on the host the object must belong to the local
// connection while the host's client runs.
bool NetworkIdentity::hasAuthority() const {
  if (!manager_) return false;
  if (remote_) return ownedHere_;
  return server_ && owner_ == kLocalConnection && manager_->hasLocalClient();
}

// The index is the component's address in state and call messages and must fit one byte; 255
// components get 0 to 254.
void NetworkIdentity::collectComponents() {
  components_ = gameObject().getComponentsInChildren<NetworkedComponent>(true);
  if (components_.size() > 255) throw std::logic_error("a networked object has more than 255 networked components");
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->bind(this, static_cast<std::uint8_t>(i));
}

void NetworkIdentity::bindServer(NetworkManager& manager, std::uint32_t netId, ConnectionId owner, bool player) {
  manager_ = &manager;
  netId_ = netId;
  owner_ = owner;
  player_ = player;
  server_ = true;
  remote_ = false;
  collectComponents();
}

void NetworkIdentity::bindClient(NetworkManager& manager, std::uint32_t netId, bool owned, bool player) {
  manager_ = &manager;
  netId_ = netId;
  player_ = player;
  ownedHere_ = owned;
  remote_ = true;
  server_ = false;
  collectComponents();
}

void NetworkIdentity::unbind() {
  manager_ = nullptr;
  server_ = remote_ = ownedHere_ = false;
}

void NetworkIdentity::startOnServer() {
  for (NetworkedComponent* c : components_) c->onStartServer();
}

void NetworkIdentity::startOnClient() {
  for (NetworkedComponent* c : components_) c->onStartClient();
  // A second loop, so that every component has had onStartClient before any gets
  // onStartLocalPlayer.
  if (isLocalPlayer())
    for (NetworkedComponent* c : components_) c->onStartLocalPlayer();
}

void NetworkIdentity::sendCall(const NetworkedComponent& from, const RemoteCallBase& call,
                               std::span<const std::uint8_t> args) {
  if (!manager_) {
    log::error("{} dropped: '{}' is no longer on the network", call.name(), gameObject().name());
    return;
  }
  manager_->sendCall(*this, from, call, args);
}

log::RepeatLimiter* NetworkIdentity::repeats() const { return manager_ ? &manager_->repeats() : nullptr; }

// Needs a bound identity, as the limiter comes from manager_. The indices come from a message, so
// a component index past the end is logged and gives null.
RemoteCallBase* NetworkIdentity::findCall(CallKind kind, std::uint8_t component, std::uint8_t index,
                                          std::string_view from) const {
  log::RepeatLimiter& lines = manager_->repeats();
  if (component >= components_.size()) {
    lines.error(from, "Call from {} names component {} of object {}, which has {}; dropped", from, component, netId_,
                components_.size());
    return nullptr;
  }
  RemoteCallBase* c = components_[component]->call(kind, index);
  if (!c)
    lines.error(from, "Call from {} names {} {} of {} on object {}, which has none such; dropped", from,
                kind == CallKind::Command ? "command" : "client call", index, components_[component]->typeName(),
                netId_);
  return c;
}

void NetworkIdentity::onDestroy() {
  if (manager_) manager_->onIdentityDestroyed(*this);
}

}  // namespace tf::net
