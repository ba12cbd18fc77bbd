/*
 * Keeps a component's replicated variables and calls in the order they register while it is
 * constructed, and codes their state to and from byte blocks. A member's position is its number on
 * the wire, so both peers need the same declaration order. Outgoing calls go to the bound
 * identity, and incoming ones are looked up here by kind and index.
 */
#include "engine/net/NetworkedComponent.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace tf::net {

// Declaring more than the wire can number is a programming error: it fails the first time the component is made.
std::uint8_t NetworkedComponent::addReplicated(ReplicatedBase& v) {
  // The change mask has 64 bits, so a 65th variable would have no bit to mark.
  if (replicated_.size() >= kMaxReplicated)
    throw std::logic_error("a networked component has more than 64 replicated variables");
  replicated_.push_back(&v);
  return static_cast<std::uint8_t>(replicated_.size() - 1);
}

std::uint8_t NetworkedComponent::addCall(RemoteCallBase& c) {
  // The two kinds are numbered separately: the first command and the first client call both get
  // index 0.
  auto& list = c.kind() == CallKind::Command ? commands_ : clientCalls_;
  if (list.size() >= kMaxCalls) throw std::logic_error("a networked component has more than 255 calls of one kind");
  list.push_back(&c);
  return static_cast<std::uint8_t>(list.size() - 1);
}

NetworkIdentity* NetworkedComponent::identity() const { return identity_.get(); }
// 0 stands for no network object; sendCall() relies on that.
std::uint32_t NetworkedComponent::netId() const { return identity_ ? identity_->netId() : 0; }
bool NetworkedComponent::isServer() const { return identity_ && identity_->isServer(); }
bool NetworkedComponent::isClient() const { return identity_ && identity_->isClient(); }
bool NetworkedComponent::isLocalPlayer() const { return identity_ && identity_->isLocalPlayer(); }
bool NetworkedComponent::hasAuthority() const { return identity_ && identity_->hasAuthority(); }

void NetworkedComponent::bind(NetworkIdentity* identity, std::uint8_t index) {
  identity_ = identity;
  index_ = index;
}

void NetworkedComponent::writeFullState(BinaryWriter& w) const {
  for (const ReplicatedBase* v : replicated_) v->write(w);
}

void NetworkedComponent::writeChanges(BinaryWriter& w) const {
  // The mask goes first so the reader knows which values follow: with variables 0 and 2 changed it
  // is 5, then those two values. The bits stay set until clearChanges().
  w.writeUint64(changed_);
  for (const ReplicatedBase* v : replicated_)
    if (changed_ & (std::uint64_t{1} << v->bit())) v->write(w);
}

bool NetworkedComponent::readBlock(std::span<const std::uint8_t> block, bool withMask) {
  const std::string what = fmt::format("state of {} on object {}", typeName(), netId());
  log::RepeatLimiter* repeats = identity() ? identity()->repeats() : nullptr;
  // The first pass only decodes, so a malformed block is rejected before any variable is touched;
  // the second pass stores.
  for (bool apply : {false, true}) {
    BinaryReader r(block, what, repeats, "the server");  // states come only from there
    std::uint64_t mask = ~std::uint64_t{0};
    if (withMask) {
      mask = r.readUint64();
      // Shifting by 64 would be undefined, and with 64 variables every bit is valid anyway. With 3
      // variables, mask 8 leaves 1 after the shift and fails.
      if (r.ok() && replicated_.size() < 64 && (mask >> replicated_.size()) != 0)
        r.fail(fmt::format("change mask {:#x} names more than {} variables", mask, replicated_.size()));
    }
    for (ReplicatedBase* v : replicated_)
      if (mask & (std::uint64_t{1} << v->bit())) v->read(r, apply);
    if (!r.expectEnd()) return false;
  }
  return true;
}

bool NetworkedComponent::readFullState(std::span<const std::uint8_t> block) { return readBlock(block, false); }
bool NetworkedComponent::readChanges(std::span<const std::uint8_t> block) { return readBlock(block, true); }

RemoteCallBase* NetworkedComponent::call(CallKind kind, std::uint8_t index) const {
  const auto& list = kind == CallKind::Command ? commands_ : clientCalls_;
  // An index past the end of the list yields null, which the caller must check.
  return index < list.size() ? list[index] : nullptr;
}

void NetworkedComponent::sendCall(const RemoteCallBase& c, const BinaryWriter& args) {
  NetworkIdentity* id = identity();
  if (!id || id->netId() == 0) {
    log::error("{} {} on '{}' dropped: the object is not spawned on the network",
               c.kind() == CallKind::Command ? "Command" : "Client call", c.name(), gameObject().name());
    return;
  }
  id->sendCall(*this, c, args.data());
}

}  // namespace tf::net
