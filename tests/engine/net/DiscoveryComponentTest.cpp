/*
 * Runs an advertising and a searching component in two engines within one process and steps both
 * until an answer arrives. The request's version travels to the host, whose reply depends on it,
 * and the searcher rewrites the reply's uri with the address it came from.
 */
#include "engine/core/Engine.h"
#include "engine/net/DiscoveryComponent.h"
#include "engine/net/Uri.h"
#include "engine/scene/Scene.h"
#include "tests/engine/net/LobbyRecords.h"
#include "tests/engine/net/WaitFor.h"

#include <gtest/gtest.h>

namespace tf::net {
namespace {

using test::LobbyRequest;
using test::LobbyResponse;

// A game's specialisation, in the shape a lobby uses.
class LobbyDiscovery : public DiscoveryComponent<LobbyRequest, LobbyResponse> {
 public:
  std::string version = "1.2";
  std::vector<std::pair<LobbyResponse, Endpoint>> found;
  int clientRequests = 0;

 protected:
  // Counts the request, then hands it to the base class so that its own handling still runs.
  void processClientRequest(const LobbyRequest& request, const Endpoint& from) override {
    ++clientRequests;
    DiscoveryComponent::processClientRequest(request, from);
  }
  LobbyResponse processRequest(const LobbyRequest& request, const Endpoint&) override {
    return {"enet://hostname:7777", request.version == version ? "Ann's Lobby" : "Ann's Lobby (other version)", 3};
  }
  LobbyRequest getRequest() override { return {version}; }
  void processResponse(const LobbyResponse& response, const Endpoint& from) override {
    LobbyResponse r = response;
    r.uri = Uri::parse(r.uri)->withHost(from.addressText()).text();
    found.emplace_back(r, from);
  }
};

TEST(DiscoveryComponent, SearchingPeerFindsTheAdvertisingOne) {
  Engine hostEngine, joinEngine;
  auto& host = hostEngine.scene().createGameObject("Network").addComponent<LobbyDiscovery>();
  auto& joiner = joinEngine.scene().createGameObject("Network").addComponent<LobbyDiscovery>();
  // Port 0 lets the system pick a free one, so the joiner can only be given its port after
  // advertiseServer has succeeded.
  host.settings().port = 0;
  ASSERT_TRUE(host.advertiseServer());
  joiner.settings().port = host.advertisedPort();
  joiner.settings().broadcastAddress = "127.255.255.255";
  // Differs from the host's "1.2", so the lobby name in the answer proves that the host read this
  // request's contents.
  joiner.version = "0.9";
  ASSERT_TRUE(joiner.startDiscovery());
  ASSERT_TRUE(test::waitFor([&] { return !joiner.found.empty(); },
                            [&] {
                              hostEngine.frame();
                              joinEngine.frame();
                            }));
  EXPECT_GE(host.clientRequests, 1);
  const auto& [response, from] = joiner.found[0];
  EXPECT_EQ(response.lobbyName, "Ann's Lobby (other version)");
  EXPECT_EQ(response.numOfPlayer, 3);
  EXPECT_EQ(response.uri, "enet://127.0.0.1:7777");
  EXPECT_EQ(from.port, host.advertisedPort());

  joiner.stopDiscovery();
  EXPECT_FALSE(joiner.isSearching());
  EXPECT_TRUE(host.isAdvertising());
}

}  // namespace
}  // namespace tf::net
