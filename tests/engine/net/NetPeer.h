/*
 * Each NetPeer owns a separate engine, so several can play host and client inside one test
 * process. Nothing moves by itself: messages are sent and handled as runUntil or runFrames steps
 * the engines in turn. Calls end in handlers that record their arguments, and onCmdSync also
 * writes replicated values, which lets a test watch a command's effect travel back to its sender.
 * An object has the same net id on all peers, and byId turns that id into the local copy.
 */
#pragma once
// A whole peer for network tests: an engine with a NetworkManager on 127.0.0.1, a player
// prefab and a monster prefab built in code, and test components that record what reaches them.
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/Scene.h"
#include "tests/engine/net/WaitFor.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tf::net::test {

// One received cmdAll call. The reference is a plain pointer into the receiving peer's scene and
// must not be used after that object is destroyed.
struct CommandArgs {
  int i;
  float f;
  bool b;
  Vec3 v;
  std::string s;
  GameObject* ref;
};

// The declaration order of the members matters: it gives the replicated values their bits, and the
// hand-written messages of the fuzz test reach cmdAll as index 0. New members belong at the end of
// their group.
class TestPlayer : public NetworkedComponent {
 public:
  Replicated<int> number{*this};         // bit 0
  Replicated<float> speed{*this};        // bit 1
  Replicated<bool> flag{*this};          // bit 2
  Replicated<Vec3> where{*this};         // bit 3
  Replicated<std::string> label{*this};  // bit 4
  // Starting at -1 lets a test tell a value that was not set from a replicated 0.
  Replicated<int> counter{*this, -1};    // bit 5

  Command<int, float, bool, Vec3, std::string, GameObject*> cmdAll{*this, "CmdAll", &TestPlayer::onCmdAll};
  Command<int, int, int, float, float, Vec3, int, bool> cmdSync{*this, "CmdSync", &TestPlayer::onCmdSync};
  ClientCall<int> rpcPing{*this, "RpcPing", &TestPlayer::onRpcPing};

  std::vector<CommandArgs> commands;
  std::vector<int> syncs;  // first argument of each CmdSync, in arrival order
  std::vector<int> pings;
  // Counters and not flags, so that a start callback that runs twice shows up as 2.
  int startedServer = 0, startedClient = 0, startedLocalPlayer = 0;

  void onStartServer() override { ++startedServer; }
  void onStartClient() override { ++startedClient; }
  void onStartLocalPlayer() override { ++startedLocalPlayer; }

 private:
  void onCmdAll(int i, float f, bool b, Vec3 v, const std::string& s, GameObject* ref) {
    commands.push_back({i, f, b, v, s, ref});
  }
  // Writes three of its arguments into replicated values. A guest sending movement 5, position {5,
  // 1, 0} and status 10 later sees number 5, where {5, 1, 0} and counter 10 on its own copy.
  void onCmdSync(int movement, int, int, float, float, Vec3 pos, int status, bool) {
    syncs.push_back(movement);
    number.set(movement);
    where.set(pos);
    counter.set(status);
  }
  void onRpcPing(int n) { pings.push_back(n); }
};

// Two networked components on one object: the wire addresses them by index.
class TestVitals : public NetworkedComponent {
 public:
  // Starts at 100, so tests use other values to prove that a change arrived.
  Replicated<float> remainHp{*this, 100};
  Replicated<float> xPos{*this};
  Replicated<bool> facing{*this};
  ClientCall<> rpcRoar{*this, "RpcRoar", &TestVitals::onRoar};
  int roars = 0;

 private:
  void onRoar() { ++roars; }
};

// Placed on the monster's child object, so its values travel under the net id of the root.
class TestBrain : public NetworkedComponent {
 public:
  Replicated<int> moves{*this};
  Replicated<int> attacks{*this};
};

// The template is created in the scene of the given engine, so each peer needs a prefab of its
// own. The path must be equal on all peers, because a spawn message names its prefab by path.
inline std::shared_ptr<const Prefab> playerPrefab(Engine& e) {
  auto root = e.scene().createTemplate("Player");
  root->addComponent<NetworkIdentity>();
  root->addComponent<TestPlayer>();
  return std::make_shared<Prefab>("Test/Player", std::move(root));
}

// A different path gives a prefab of the same shape under another name, for tests that register
// one late or on one side.
inline std::shared_ptr<const Prefab> monsterPrefab(Engine& e, const std::string& path = "Test/Monster") {
  auto root = e.scene().createTemplate("Monster");
  root->addComponent<NetworkIdentity>();
  root->addComponent<TestVitals>();
  auto body = e.scene().createTemplate("Body");
  body->addComponent<TestBrain>();
  root->appendTemplateChild(std::move(body));
  return std::make_shared<Prefab>(path, std::move(root));
}

// The engine is declared before the prefabs, so it is destroyed after them. The manager pointer
// does not own anything; the component belongs to the scene.
struct NetPeer {
  Engine engine;
  NetworkManager* manager = nullptr;
  std::shared_ptr<const Prefab> player, monster;

  explicit NetPeer(std::string name) : engine(config(std::move(name))) {
    manager = &engine.scene().createGameObject("Network").addComponent<NetworkManager>();
    manager->settings().address = "127.0.0.1";
    // Port 0 asks the system for a free port, so several peers can listen at once.
    manager->settings().port = 0;
    player = playerPrefab(engine);
    monster = monsterPrefab(engine);
    manager->setPlayerPrefab(player);
    manager->registerPrefab(monster);
  }

  // Static because it runs in the initialiser list, before the engine exists.
  static EngineConfig config(std::string name) {
    EngineConfig c;
    c.name = std::move(name);
    c.seed = 1;
    return c;
  }

  // Useful once the host has started: the configured port is 0 and the transport knows the real
  // one.
  std::string uri() const { return "enet://127.0.0.1:" + std::to_string(manager->transport().port()); }

  std::vector<TestPlayer*> players() { return engine.scene().findObjectsOfType<TestPlayer>(); }
  std::vector<TestVitals*> monsters() { return engine.scene().findObjectsOfType<TestVitals>(); }
  // Null until the server's spawn of this peer's own player has arrived.
  TestPlayer* localPlayer() {
    for (TestPlayer* p : players())
      if (p->isLocalPlayer()) return p;
    return nullptr;
  }
  // Null both for an unknown id and for an object without a T. Searching the children is what
  // finds TestBrain under the monster's id.
  template <class T> T* byId(std::uint32_t netId) {
    GameObject* go = manager->findObject(netId);
    return go ? go->getComponentInChildren<T>(true) : nullptr;
  }

  // On the server: a monster from the registered prefab, spawned at x.
  TestVitals& spawnMonster(float x) {
    // The object has to come from the manager, or spawn refuses it. The position is set before the
    // spawn so that the clients receive it with the object.
    GameObject& go = manager->instantiate(*monster);
    go.transform().setPosition({x, 2, 10});
    manager->spawn(go);
    return *go.getComponent<TestVitals>();
  }
};

// Runs a frame on every peer until done() holds; bounded in wall time.
inline bool runUntil(std::initializer_list<NetPeer*> peers, const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  // Returns false when the limit passes first, so callers must check the result. Peers step in
  // list order, which puts the host ahead of its clients when it is listed first.
  return waitFor(
      done,
      [&] {
        for (NetPeer* p : peers) p->engine.frame();
      },
      limit);
}

// For checks that have no condition to wait for, such as a message that must not have an effect.
inline void runFrames(std::initializer_list<NetPeer*> peers, int n) {
  for (int i = 0; i < n; ++i) {
    for (NetPeer* p : peers) p->engine.frame();
    // Gives packets on the loopback socket a moment to arrive between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace tf::net::test
