// What one big monster costs on the wire per client: the real Thornhide on a host, copied by one
// client over real sockets on 127.0.0.1, frames paced at 60 per second, fighting a target that
// paces back and forth so that it walks, turns, runs and attacks. "payload" is what the
// transport puts into UDP datagrams; "wire" adds 28 bytes of IPv4 and UDP header per datagram.
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/monsters/BigMonsterAttacker.h"
#include "game/scene/GameComponents.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace tf {
namespace {

constexpr int kFps = 60;
constexpr int kSeconds = 20;
constexpr int kIpUdpHeader = 28;

// Host and client are built alike, so the prefab the host spawns is also registered on the client
// that must copy it. The network pointer refers to a component in the engine's own scene and must
// not outlive it.
struct Peer {
  Engine engine;
  net::NetworkManager* network = nullptr;

  static EngineConfig config(const std::string& name) {
    EngineConfig c;
    c.name = name;
    c.assetRoot = TF_ASSET_DIR;
    c.seed = 5;
    return c;
  }
  explicit Peer(const std::string& name) : engine(config(name)) {
    registerGameComponents(engine);
    GameObject& ground = engine.scene().createGameObject("Ground");
    ground.setLayer(engine.settings().layerIndex("Ground"));
    // Half the box's height below zero, so that its top lies at y = 0, where the monster is
    // placed.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider2D>().setSize({400, 1});
    network = &engine.scene().createGameObject("Network").addComponent<net::NetworkManager>();
    network->settings().address = "127.0.0.1";
    // Port 0 lets the system pick a free port, so the host has to start before its real port can
    // be read for the client's address.
    network->settings().port = 0;
    network->registerPrefab(engine.assets().load<Prefab>("Monsters/Big/Thornhide"));
  }
};

void OneBigMonsterPerClient(benchmark::State& state) {
  for (auto _ : state) {
    Peer host("host"), client("client");
    host.network->startHost();
    client.network->startClient("enet://127.0.0.1:" + std::to_string(host.network->transport().port()));
    GameObject& go = host.network->instantiate(*host.network->findPrefab("Monsters/Big/Thornhide"));
    go.transform().setPosition({0, 0, 0});
    host.network->spawn(go);
    auto& monster = *go.getComponent<BigMonsterAttacker>();
    Transform& target = host.engine.scene().createGameObject("Target").transform();
    // Both engines run on this one thread, so they are stepped in turn until the client holds its
    // copy of the monster.
    for (int k = 0; k < 2000 && client.engine.scene().findObjectsOfType<BigMonsterAttacker>().empty(); ++k) {
      host.engine.frame();
      client.engine.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    monster.playerPos = {&target};
    monster.targetedPlayer = &target;
    // Only the difference between two readings of this sum is used, so the starting values cancel
    // out.
    auto actions = [&] {
      return monster.RemoteMove.get() + monster.RemoteTurn.get() + monster.RemoteRun.get() +
             monster.RemoteWeakAttack.get() + monster.RemoteNormalAttack1.get() + monster.RemoteNormalAttack2.get() +
             monster.RemoteChargeAttack1.get() + monster.RemoteChargeAttack2.get();
    };
    const int actionsBefore = actions();
    // Taken after the connection and the spawn, so that their traffic stays out of the rates.
    const net::TransportStats before = host.network->transport().stats();
    auto next = std::chrono::steady_clock::now();
    for (int f = 0; f < kFps * kSeconds; ++f) {
      const float t = static_cast<float>(f) / kFps;
      // One swing takes 2π / 0.3, about 21 seconds: the target reaches x = 12 near second 5, is
      // back at 0 near 10.5 and reaches -12 near 15.7.
      target.setPosition({12 * std::sin(t * 0.3f), 1.2f, 0});
      host.engine.frame();
      client.engine.frame();
      // Deadlines add up from the start instead of from each frame's end, so a late frame is made
      // up by shorter sleeps. The step is cut to 16666 microseconds, and 1200 frames take 19.9992
      // seconds, close enough to divide by 20.
      next += std::chrono::microseconds(1000000 / kFps);
      std::this_thread::sleep_until(next);
    }
    const net::TransportStats after = host.network->transport().stats();
    const double bytes = static_cast<double>(after.bytesSent - before.bytesSent);
    const double datagrams = static_cast<double>(after.datagramsSent - before.datagramsSent);
    state.counters["host_down_payload_B_per_s"] = bytes / kSeconds;
    // With 40000 bytes in 400 datagrams, payload is 2000 B/s and wire is (40000 + 11200) / 20 =
    // 2560 B/s.
    state.counters["host_down_wire_B_per_s"] = (bytes + datagrams * kIpUdpHeader) / kSeconds;
    state.counters["actions_per_s"] = static_cast<double>(actions() - actionsBefore) / kSeconds;
  }
}
// Real time, because the thread mostly sleeps between frames and CPU time would leave that out.
BENCHMARK(OneBigMonsterPerClient)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
