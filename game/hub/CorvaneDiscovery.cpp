/*
 * Serves both ends of finding a co-op game on the local network. On the host, ProcessRequest()
 * builds an answer from the UiManager and the transport that start() looked up; on the searcher,
 * ProcessResponse() turns an answer into an OnServerFound event. versionHost is used at both ends:
 * GetRequest() sends it and the host compares it with its own.
 */
#include "game/hub/CorvaneDiscovery.h"

#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/Uri.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"

namespace tf {

void CorvaneDiscovery::reflect(Reflector& r) {
  DiscoveryComponent::reflect(r);
  r.field("versionHost", versionHost);
  r.field("ui", ui);
}

void CorvaneDiscovery::start() {
  if (transport) return;
  if (auto* network = gameObject().getComponent<net::NetworkManager>())
    transport = &network->transport();
  else
    log::error("CorvaneDiscovery: no network manager beside it; hosts answer without an address");
}

DiscoveryResponse CorvaneDiscovery::ProcessRequest(const DiscoveryRequest& request, const net::Endpoint&) {
  log::info("discovery request came in");
  DiscoveryResponse response;
  const PlayerState* local = ui ? ui->getPlayer() : nullptr;
  const std::string name = local && local->playerName ? *local->playerName : "";
  // A host of another version still answers; only the suffix changes, so the lobby name itself
  // tells the searcher why joining fails.
  response.lobbyName = name + (request.version == versionHost ? kLobbySuffix : kOtherVersionSuffix);
  response.uri = transport ? transport->serverUri() : "";
  response.numOfPlayer = ui ? static_cast<std::int32_t>(ui->coPlayers.size()) : 0;
  return response;
}

DiscoveryRequest CorvaneDiscovery::GetRequest() { return {versionHost}; }

void CorvaneDiscovery::ProcessResponse(const DiscoveryResponse& response, const net::Endpoint& endpoint) {
  const std::optional<net::Uri> uri = net::Uri::parse(response.uri);
  if (!uri) {
    repeats().error(endpoint.addressText(), "Discovery: the answer from {} names no address we can use: '{}'",
                    endpoint.text(), response.uri);
    return;
  }
  DiscoveryResponse found = response;
  // The answer's endpoint is an address known to reach this phone, which the host's own idea of
  // its name need not be.
  found.uri = uri->withHost(endpoint.addressText()).text();
  log::info("server Found");
  OnServerFound.invoke(found);
}

}  // namespace tf
