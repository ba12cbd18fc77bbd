#pragma once
// The client side of a NetworkManager. A remote client builds the server's objects from
// their prefabs and keeps them up to date; the host's own client shares the server's objects
// and only receives client calls. Spawns it could not build are remembered, so that their
// later messages are dropped quietly; the oldest are forgotten past kMaxFailedSpawns.
// With a hold set, a spawn of a prefab not registered yet waits for it, and everything after it
// waits in order, each for at most the hold from its arrival (and never more than kMaxHeld
// messages): a peer that registers a hunt's prefabs a moment after its host spawns them still
// gets them. Lines about what the server sends are rate-limited, and its text is logged escaped.
#include "engine/net/NetMessageCodec.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

namespace tf {
class GameObject;
}

namespace tf::net {

class NetworkIdentity;
class NetworkManager;

class NetworkClient {
 public:
  static constexpr std::size_t kMaxFailedSpawns = 1024;
  static constexpr std::size_t kMaxHeld = 4096;

  explicit NetworkClient(NetworkManager& manager) : manager_(manager) {}

  void startLocal();
  void startRemote();
  // Destroys every object the server made here.
  void stop();
  bool active() const { return active_; }
  bool connected() const { return connected_; }
  bool local() const { return local_; }

  void onConnected() { connected_ = true; }
  void onMessage(ByteView bytes, double now);
  // Hands on what was held, as far as the prefabs registered since allow, or as far as the
  // waiting has lasted too long.
  void releaseHeld(double now, bool oneAtLeast = false);
  std::size_t heldCount() const { return held_.size(); }
  void setHold(double seconds) { hold_ = seconds; }  // 0: such a spawn is dropped at once
  void queueLocalMessage(std::vector<std::uint8_t> message);
  void runLocalMessages();

  GameObject* find(std::uint32_t netId) const;
  void forget(NetworkIdentity& identity);
  std::size_t objectCount() const { return objects_.size(); }

 private:
  void handle(const NetMessage& m);
  void spawn(const SpawnMessage& m);
  bool waitsForPrefab(const NetMessage& m) const;
  void applyState(const StateMessage& m);
  void handleCall(const CallMessage& m);
  NetworkIdentity* identity(std::uint32_t netId) const;
  void rememberFailed(std::uint32_t netId);
  bool forgetFailed(std::uint32_t netId);

  NetworkManager& manager_;
  bool active_ = false;
  bool connected_ = false;
  bool local_ = false;
  std::map<std::uint32_t, Ref<NetworkIdentity>> objects_;
  std::set<std::uint32_t> failed_;         // spawns we could not build; their later messages are dropped
  std::deque<std::uint32_t> failedOrder_;  // the same, oldest first
  std::vector<std::vector<std::uint8_t>> localMessages_;
  struct Held {
    double since;                     // arrival, unscaled seconds
    std::vector<std::uint8_t> bytes;  // kept as bytes: a decoded message points into them
  };
  std::deque<Held> held_;
  double hold_ = 0;
};

}  // namespace tf::net
