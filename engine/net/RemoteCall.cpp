/*
 * Ties each remote call to its component: construction registers it there, and sending goes out
 * through it.
 */
#include "engine/net/RemoteCall.h"

#include "engine/net/NetworkedComponent.h"

namespace tf::net {

// index_ must stay declared after kind_, because addCall() reads kind().
RemoteCallBase::RemoteCallBase(NetworkedComponent& owner, CallKind kind, std::string name)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(owner.addCall(*this)) {}

void RemoteCallBase::send(const BinaryWriter& args) { owner_.sendCall(*this, args); }

}  // namespace tf::net
