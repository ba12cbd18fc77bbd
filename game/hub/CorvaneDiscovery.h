#pragma once
// The game's LAN discovery, beside the network manager: a hosting phone answers every request
// with where to connect, its player's lobby name and the number of players in its game; a
// searching phone asks with its version and raises OnServerFound for every answer, the address
// in it replaced by the one the answer came from.
#include "engine/net/DiscoveryComponent.h"
#include "engine/scene/Ref.h"
#include "game/net/DiscoveryRequest.h"
#include "game/net/DiscoveryResponse.h"
#include "game/net/ServerFoundEvent.h"

#include <string>

namespace tf {

class UiManager;
namespace net {
class Transport;
}

class CorvaneDiscovery : public net::DiscoveryComponent<DiscoveryRequest, DiscoveryResponse> {
 public:
  static constexpr const char* kLobbySuffix = "'s Lobby";
  static constexpr const char* kOtherVersionSuffix = "'s Lobby - cannot Join due to difference in version";

  // Set in the scene.
  std::string versionHost;
  Ref<UiManager> ui;
  net::Transport* transport = nullptr;  // unset: the network manager's beside it

  ServerFoundEvent OnServerFound;

  void reflect(Reflector& r) override;
  void start() override;

  DiscoveryResponse ProcessRequest(const DiscoveryRequest& request, const net::Endpoint& endpoint);
  DiscoveryRequest GetRequest();
  void ProcessResponse(const DiscoveryResponse& response, const net::Endpoint& endpoint);

 protected:
  DiscoveryResponse processRequest(const DiscoveryRequest& request, const net::Endpoint& from) override {
    return ProcessRequest(request, from);
  }
  DiscoveryRequest getRequest() override { return GetRequest(); }
  void processResponse(const DiscoveryResponse& response, const net::Endpoint& from) override {
    ProcessResponse(response, from);
  }
};

}  // namespace tf
