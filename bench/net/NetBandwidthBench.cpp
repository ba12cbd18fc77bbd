// Bytes on the wire for the traffic the game makes, over real sockets on 127.0.0.1 with the
// frames paced at 60 per second (the transport's acknowledgements and pings run on real time).
// Counters: "payload" is what the transport puts into UDP datagrams (its headers and
// acknowledgements included); "wire" adds 28 bytes of IPv4 and UDP header per datagram.
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/net/CorvaneTouchSyn.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace tf::net {
namespace {

constexpr int kFps = 60;
constexpr int kFrames = 180;  // three seconds
constexpr int kIpUdpHeader = 28;

class MonsterVitals : public NetworkedComponent {
 public:
  Replicated<float> remainHp{*this, 1000};
  Replicated<float> xPos{*this};
  Replicated<bool> direction{*this};
};

class MonsterBrain : public NetworkedComponent {
 public:
  std::vector<std::unique_ptr<Replicated<int>>> counters;
  MonsterBrain() {
    for (int i = 0; i < 13; ++i) counters.push_back(std::make_unique<Replicated<int>>(*this));
  }
};

struct Peer {
  Engine engine;
  NetworkManager* manager;
  std::shared_ptr<const Prefab> monster;

  Peer() {
    manager = &engine.scene().createGameObject("Network").addComponent<NetworkManager>();
    manager->settings().address = "127.0.0.1";
    manager->settings().port = 0;
    auto player = engine.scene().createTemplate("Player");
    player->addComponent<NetworkIdentity>();
    player->addComponent<CorvaneTouchSyn>();  // the game's own: it sends its command every frame
    manager->setPlayerPrefab(std::make_shared<Prefab>("Bench/Player", std::move(player)));
    auto m = engine.scene().createTemplate("Monster");
    m->addComponent<NetworkIdentity>();
    m->addComponent<MonsterVitals>();
    m->addComponent<MonsterBrain>();
    monster = std::make_shared<Prefab>("Bench/Monster", std::move(m));
    manager->registerPrefab(monster);
  }
  CorvaneTouchSyn* localPlayer() {
    for (CorvaneTouchSyn* p : engine.scene().findObjectsOfType<CorvaneTouchSyn>())
      if (p->isLocalPlayer()) return p;
    return nullptr;
  }
};

// Host plus clients, connected; frames are paced to real time.
struct Game {
  std::vector<std::unique_ptr<Peer>> peers;
  std::vector<MonsterVitals*> monsters;

  explicit Game(int players, int monsterCount) {
    for (int i = 0; i < players; ++i) peers.push_back(std::make_unique<Peer>());
    peers[0]->manager->startHost();
    const std::string uri = "enet://127.0.0.1:" + std::to_string(peers[0]->manager->transport().port());
    for (int i = 1; i < players; ++i) peers[i]->manager->startClient(uri);
    for (int k = 0; k < 2000; ++k) {
      bool ready = true;
      for (auto& p : peers)
        ready = ready && p->localPlayer() &&
                p->engine.scene().findObjectsOfType<CorvaneTouchSyn>().size() == static_cast<std::size_t>(players);
      if (ready) break;
      frameAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < monsterCount; ++i) {
      GameObject& go = peers[0]->manager->instantiate(*peers[0]->monster);
      go.transform().setPosition({static_cast<float>(i * 3), 0, 10});
      peers[0]->manager->spawn(go);
      monsters.push_back(go.getComponent<MonsterVitals>());
    }
    for (int k = 0; k < 30; ++k) frameAll();
  }
  void frameAll() {
    for (auto& p : peers) p->engine.frame();
  }
  // Runs kFrames paced frames; `perFrame(frame)` makes the game's traffic.
  template <class F> void play(F&& perFrame) {
    auto next = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      perFrame(f);
      frameAll();
      next += std::chrono::microseconds(1000000 / kFps);
      std::this_thread::sleep_until(next);
    }
  }
  // What a walking, aiming player's movement code leaves for the command of the next frame.
  static void input(CorvaneTouchSyn& me, int movement, int attack, float aim, Vec3 at) {
    me.synedMovement = movement;
    me.synAttackMovement = attack;
    me.synAttackDirection1 = aim;
    me.synAttackDirection2 = -12.0f;
    me.synstatus = 1;
    me.transform().setPosition(at);
  }
  void sendInputs(int f) {
    for (auto& p : peers) {
      const float t = static_cast<float>(f) / kFps;
      input(*p->localPlayer(), f % 90 < 45 ? 1 : -1, f % 40 < 10 ? 1 : 0, 30.0f + t, Vec3{t * 3.0f, 0.5f, 0});
    }
  }
  void moveMonsters(int f) {
    for (std::size_t i = 0; i < monsters.size(); ++i) {
      MonsterVitals* m = monsters[i];
      m->xPos.set(m->xPos.get() + 0.05f);  // monsters move every frame
      if ((f + static_cast<int>(i) * 7) % 30 == 0) m->remainHp.set(m->remainHp.get() - 5);
      if ((f + static_cast<int>(i) * 11) % 120 == 0) m->direction.set(!m->direction.get());
      if ((f + static_cast<int>(i) * 5) % 60 == 0) {  // a decision about once a second
        auto& c = m->gameObject().getComponent<MonsterBrain>()->counters[static_cast<std::size_t>(f + i) % 13];
        c->set(c->get() + 1);
      }
    }
  }
};

void report(benchmark::State& state, const std::string& name, const TransportStats& before, const TransportStats& after,
            bool sent) {
  const double seconds = static_cast<double>(kFrames) / kFps;
  const double bytes =
      static_cast<double>(sent ? after.bytesSent - before.bytesSent : after.bytesReceived - before.bytesReceived);
  const double datagrams = static_cast<double>(sent ? after.datagramsSent - before.datagramsSent
                                                    : after.datagramsReceived - before.datagramsReceived);
  state.counters[name + "_payload_B_per_s"] = bytes / seconds;
  state.counters[name + "_wire_B_per_s"] = (bytes + datagrams * kIpUdpHeader) / seconds;
  state.counters[name + "_datagrams_per_s"] = datagrams / seconds;
}

// One player (a client) sending its input command every frame; nothing else moves.
void PlayerCommandUpstream(benchmark::State& state) {
  for (auto _ : state) {
    Game game(2, 0);
    Transport& client = game.peers[1]->manager->transport();
    const TransportStats before = client.stats();
    game.play([&](int f) {
      const float t = static_cast<float>(f) / kFps;
      Game::input(*game.peers[1]->localPlayer(), 1, 1, 30.0f + t, Vec3{t, 0.5f, 0});
    });
    report(state, "client_up", before, client.stats(), true);
  }
}
BENCHMARK(PlayerCommandUpstream)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Twenty monsters' replicated variables, host to one client.
void TwentyMonstersDownstream(benchmark::State& state) {
  for (auto _ : state) {
    Game game(2, 20);
    Transport& host = game.peers[0]->manager->transport();
    const TransportStats before = host.stats();
    game.play([&](int f) { game.moveMonsters(f); });
    report(state, "host_down", before, host.stats(), true);
  }
}
BENCHMARK(TwentyMonstersDownstream)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The heaviest hunt: four players sending their inputs every frame and twenty monsters.
void FourPlayerHunt(benchmark::State& state) {
  for (auto _ : state) {
    Game game(4, 20);
    Transport& host = game.peers[0]->manager->transport();
    Transport& client = game.peers[1]->manager->transport();
    const TransportStats hostBefore = host.stats(), clientBefore = client.stats();
    game.play([&](int f) {
      game.sendInputs(f);
      game.moveMonsters(f);
    });
    report(state, "client_up", clientBefore, client.stats(), true);
    report(state, "client_down", clientBefore, client.stats(), false);
    report(state, "host_out_all", hostBefore, host.stats(), true);
  }
}
BENCHMARK(FourPlayerHunt)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tf::net

BENCHMARK_MAIN();
