/*
 * Ties each replicated variable to one bit of its component's change mask, taken on construction
 * and set by markChanged().
 */
#include "engine/net/Replicated.h"

#include "engine/net/NetworkedComponent.h"

namespace tf::net {

ReplicatedBase::ReplicatedBase(NetworkedComponent& owner) : owner_(owner), bit_(owner.addReplicated(*this)) {}

void ReplicatedBase::markChanged() { owner_.changed_ |= std::uint64_t{1} << bit_; }

}  // namespace tf::net
