#pragma once
// Two phones on 127.0.0.1, a host and a client, stepped frame for frame together.
#include "engine/net/NetworkManager.h"
#include "tests/engine/net/WaitFor.h"
#include "tests/game/TestPhone.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace tf::test {

inline bool runBothUntil(TestPhone& host, TestPhone& client, const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  return net::test::waitFor(
      done,
      [&] {
        host.engine.frame();
        client.engine.frame();
      },
      limit);
}

inline void runBothFrames(TestPhone& host, TestPhone& client, int n) {
  for (int i = 0; i < n; ++i) {
    host.engine.frame();
    client.engine.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

inline std::string hostUri(TestPhone& host) {
  return "enet://127.0.0.1:" + std::to_string(host.network->transport().port());
}

// The other player's copy on a phone with a game manager.
inline PlayerState* partnerOn(TestPhone& p) {
  for (const Ref<PlayerState>& c : p.ui->coPlayers)
    if (c && c.get() != p.player()) return c.get();
  return nullptr;
}

// The client stops hosting its own game and joins the host's; true once each phone has both hunters.
inline bool joinHost(TestPhone& host, TestPhone& client) {
  client.network->stopClient();
  client.network->stopServer();
  if (!client.network->startClient(hostUri(host))) return false;
  return runBothUntil(host, client, [&] {
    return host.ui->coPlayers.size() == 2 && client.ui->coPlayers.size() == 2 && client.player() && partnerOn(host) &&
           partnerOn(client);
  });
}

}  // namespace tf::test
