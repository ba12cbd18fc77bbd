#pragma once
// Raised for every discovery answer a searching phone receives. A listener may clear the
// listeners while it runs; the ones of this raise still hear it.
#include "game/net/DiscoveryResponse.h"

#include <functional>
#include <vector>

namespace tf {

class ServerFoundEvent {
 public:
  using Listener = std::function<void(const DiscoveryResponse&)>;

  void addListener(Listener l) { listeners_.push_back(std::move(l)); }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  void invoke(const DiscoveryResponse& response) const {
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now) l(response);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace tf
