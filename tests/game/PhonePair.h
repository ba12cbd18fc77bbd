#pragma once
// Two phones of one kind on 127.0.0.1, a host and a client, stepped frame for frame together.
#include "engine/net/NetworkManager.h"
#include "engine/scene/Ref.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "tests/engine/net/WaitFor.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace tf::test {

template <class Phone>
bool runBothUntil(Phone& host, Phone& client, const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  return net::test::waitFor(done, [&] {
    host.engine.frame();
    client.engine.frame();
  }, limit);
}

template <class Phone>
void runBothFrames(Phone& host, Phone& client, int n) {
  for (int i = 0; i < n; ++i) {
    host.engine.frame();
    client.engine.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

template <class Phone>
std::string hostUri(Phone& host) {
  return "enet://127.0.0.1:" + std::to_string(host.network->transport().port());
}

// The other player's copy on a phone.
template <class Phone>
PlayerState* partnerOn(Phone& p) {
  for (const Ref<PlayerState>& c : p.ui->coPlayers)
    if (c && c.get() != p.player()) return c.get();
  return nullptr;
}

// The client stops hosting its own game and joins the host's; true once each phone has both hunters.
template <class Phone>
bool joinHost(Phone& host, Phone& client) {
  client.network->stopClient();
  client.network->stopServer();
  if (!client.network->startClient(hostUri(host))) return false;
  return runBothUntil(host, client, [&] {
    return host.ui->coPlayers.size() == 2 && client.ui->coPlayers.size() == 2 && client.player() &&
           partnerOn(host) && partnerOn(client);
  });
}

}  // namespace tf::test
