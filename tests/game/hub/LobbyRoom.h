#pragma once
// Several hub phones of one test on 127.0.0.1, finding each other through the real discovery:
// a discovery port and handshake of their own, so that other tests and other test processes
// on the machine neither hear nor answer them. The phones are stepped frame for frame together.
#include "engine/net/UdpSocket.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/CorvaneDiscovery.h"
#include "game/huntflow/IngameMenu.h"
#include "game/monsters/EnemyState.h"
#include "tests/engine/net/WaitFor.h"
#include "tests/game/PhonePair.h"
#include "tests/game/hub/HubPhone.h"

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tf::test {

class LobbyRoom {
 public:
  LobbyRoom() {
    net::UdpSocket probe;
    probe.open(net::Endpoint{0, 0}, {.broadcast = false, .reuseAddress = true});
    port_ = probe.localPort();
    static std::uint32_t rooms = 0;
    handshake_ = 0x4C6F62ull << 40 | static_cast<std::uint64_t>(getpid() & 0xFFFFFF) << 16 | ++rooms;
  }

  HubPhone& add(const std::string& name, const std::string& player,
                const std::function<void(PlayerData&)>& profile = {}) {
    phones_.push_back(std::make_unique<HubPhone>(name, [&](PlayerData& d) {
      d.playername = player;
      if (profile) profile(d);
    }));
    HubPhone& p = *phones_.back();
    net::DiscoverySettings& s = discovery(p).settings();
    s.port = port_;
    s.broadcastAddress = "127.255.255.255";
    s.loopbackAddress = "";
    s.requestInterval = 0.1f;
    s.handshake = handshake_;
    return p;
  }

  static CorvaneDiscovery& discovery(HubPhone& p) { return *p.network->getComponent<CorvaneDiscovery>(); }

  bool bootAll() {
    for (auto& p : phones_)
      if (!p->boot()) return false;
    return true;
  }
  void frame() {
    for (auto& p : phones_) p->engine.frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void settle() { frames(150); }
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    return net::test::waitFor(
        done, [this] { frame(); }, limit);
  }
  // A finger on one phone while every phone runs on.
  void tap(HubPhone& p, const std::string& path) {
    const Vec2 at = p.at(path).getComponent<RectTransform>()->screenRect().center();
    p.touches({touch(0, 0, TouchPhase::Began, at), touch(0.04, 0, TouchPhase::Ended, at)});
    frames(4);
  }

  // ---- the lobby's steps, by touch ----

  // The first hunt taken on map 1 goes into the lobby, and the lobby menu opens.
  void putHuntIntoLobby(HubPhone& p) {
    tap(p, "MapButton");
    settle();
    tap(p, "Map/M1");
    settle();
    tap(p, "HuntInfo/Box0/Lobby");
    settle();
    openLobby(p);
  }
  void openLobby(HubPhone& p) {
    tap(p, "LobbyButton");
    settle();
  }
  // The join list on `p` until it shows `lobbies` names.
  bool search(HubPhone& p, std::size_t lobbies) {
    tap(p, "Lobby/Join");
    return runUntil([&] { return p.hub().lobby().discoveredServers.size() >= lobbies; });
  }
  // `client` finds the lobbies, picks entry `entry` and is in once every phone of `party` has
  // all of the party's players.
  bool join(HubPhone& client, std::size_t lobbies, int entry, const std::vector<HubPhone*>& party) {
    if (!search(client, lobbies)) return false;
    tap(client, "Servers/Server" + std::to_string(entry));
    return runUntil([&] {
      if (!client.hub().lobby().joinstates) return false;
      for (HubPhone* p : party)
        if (p->ui->coPlayers.size() != party.size()) return false;
      return true;
    });
  }
  // The host puts the first hunt of map 1 into its lobby, the clients join one after another,
  // everyone readies and the host starts: true once every phone is in the hunt with a target out.
  bool huntTogether(HubPhone& host, const std::vector<HubPhone*>& clients) {
    putHuntIntoLobby(host);
    tap(host, "Lobby/Host");
    std::vector<HubPhone*> party = {&host};
    for (HubPhone* c : clients) {
      party.push_back(c);
      openLobby(*c);
      if (!join(*c, 1, 0, party)) return false;
      settle();
    }
    for (HubPhone* c : clients) tap(*c, "Lobby/Ready");
    tap(host, "Lobby/Ready");
    if (!runUntil([&] { return host.text("Lobby/Ready/Label") == "Start"; })) return false;
    tap(host, "Lobby/Ready");
    return runUntil([&] {
      for (HubPhone* p : party)
        if (!inHunt(*p)) return false;
      return !liveTargets(host).empty();
    });
  }

  // ---- a party's hunt ----

  static IngameMenu& menu(HubPhone& p) { return *p.ui->ingGameMenu; }
  static bool inHunt(HubPhone& p) {
    return !p.ui->curtain().home && p.environment->state && UiManager::shared(p.engine).sceneState == "Game" &&
           p.curtainOpen();
  }
  static std::vector<EnemyState*> liveTargets(HubPhone& p) {
    std::vector<EnemyState*> out;
    for (EnemyState* m : p.engine.scene().findObjectsOfType<EnemyState>())
      if (m->begun() && m->isTargetForTHisHunt && !m->die && m->remainHp.get() > 0) out.push_back(m);
    return out;
  }
  static int money(HubPhone& p) { return (*p.player()->materialowned)[ProfileDefaults::kMoneyKey]; }
  // Home, the curtain open, and the host of a game of one again.
  static bool homeAlone(HubPhone& p) {
    return p.ui->curtain().home && p.curtainOpen() && p.network->isServerActive() && p.player() &&
           p.ui->coPlayers.size() == 1;
  }

 private:
  std::uint16_t port_ = 0;
  std::uint64_t handshake_ = 0;
  std::vector<std::unique_ptr<HubPhone>> phones_;
};

}  // namespace tf::test
