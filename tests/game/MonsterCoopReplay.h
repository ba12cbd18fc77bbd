#pragma once
// A large monster on a host and its copy on a client on 127.0.0.1, both phones stepped together
// while the host's monster fights two hunters: what each side does (one letter per counter that
// moves) and which animations each plays, then the checks that the client told the same story in
// the same order and settles where the host's monster is. What reaches the client in one frame
// it does in its fixed counter order, so the host's story is read in the client's frame groups.
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/LargeMonsterPhone.h"
#include "tests/game/PhonePair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tf::test {

template <class M, std::size_t N> struct MonsterCoopReplay {
  using Counts = std::array<int, N>;
  std::function<Counts(M&)> counters;  // the host's replicated counters, in the client's order
  std::function<Counts(M&)> copies;    // the client's last-seen copies, in the same order

  std::string hostDid, clientDid;
  std::vector<std::string> clientFrames;  // the letters the client did in each frame it did any
  std::vector<std::string> hostPlayed, clientPlayed;
  std::set<Transform*> targeted;
  float highest = 0;  // the copy over the ground

  // The client joins the host, the hunt is live on both, the hunters stand 12 and 16 left of the
  // monster spawned as the hunt spawns it (facing right, drawing a new target every 2 s); the
  // host's monster and the client's copy, or nulls when the copy never came.
  static std::pair<M*, M*> start(LargeMonsterPhone<M>& host, LargeMonsterPhone<M>& client) {
    if (!host.boot() || !client.boot() || !joinHost(host, client)) return {nullptr, nullptr};
    for (LargeMonsterPhone<M>* p : {&host, &client}) {
      EnemyController::shared(p->engine).gameInProgess = true;
      PlayerMovement::shared(p->engine).gameStart = true;
    }
    host.player()->transform().setPosition({-8, host.groundTop, 0});
    client.player()->transform().setPosition({-12, client.groundTop, 0});
    M& h = host.spawnMonster(4, true);
    h.fixPlayerDuration = 2;
    M* c = nullptr;
    runBothUntil(host, client, [&] {
      const auto found = client.engine.scene().template findObjectsOfType<M>();
      c = found.empty() ? nullptr : found.front();
      return c != nullptr;
    });
    return {&h, c};
  }

  void run(TestPhone& host, TestPhone& client, M& h, M& c, int frames, float groundTop) {
    Counts hostLast{}, clientLast{};  // from the spawn on
    auto note = [](std::string& log, Counts& last, const Counts& now) {
      std::string letters;
      for (std::size_t i = 0; i < now.size(); ++i)
        for (; last[i] < now[i]; ++last[i]) letters += static_cast<char>('a' + i);
      log += letters;
      return letters;
    };
    // The actions played, rests left out: two updates that reach the client in one frame are
    // done in counter order, so a rest between them may come before or after a turn.
    auto played = [](std::vector<std::string>& log, M& m) {
      const std::string& now = m.template getComponent<Animator>()->currentStateName();
      if (now != "Idle" && (log.empty() || log.back() != now)) log.push_back(now);
    };
    for (int i = 0; i < frames; ++i) {
      host.engine.frame();
      client.engine.frame();
      played(hostPlayed, h);
      played(clientPlayed, c);
      note(hostDid, hostLast, counters(h));
      if (std::string now = note(clientDid, clientLast, copies(c)); !now.empty()) clientFrames.push_back(now);
      if (h.targetedPlayer) targeted.insert(h.targetedPlayer.get());
      highest = std::max(highest, c.transform().position().y - groundTop);
    }
  }

  // attackLetters: the letters of the attack counters.
  void expectSameStory(const std::string& attackLetters, bool flies) const {
    ASSERT_GT(hostDid.size(), 10u) << hostDid;
    std::size_t at = 0;
    for (const std::string& group : clientFrames) {
      std::string host = hostDid.substr(at, group.size());
      std::sort(host.begin(), host.end());
      ASSERT_EQ(group, host) << "at " << at << " of " << hostDid << "\nthe client: " << clientDid;
      at += group.size();
    }
    EXPECT_GE(clientDid.size() + 3, hostDid.size());
    EXPECT_NE(hostDid.find_first_of(attackLetters), std::string::npos) << hostDid;  // it attacked
    EXPECT_EQ(targeted.size(), 2u);                                                 // both hunters, in turn
    if (flies)
      EXPECT_GT(highest, 1.5f) << "the copy takes off too";
    else
      EXPECT_LT(highest, 0.5f);
    ASSERT_GT(clientPlayed.size(), 10u);
    const std::size_t n = std::min(hostPlayed.size(), clientPlayed.size() - 1);  // the last may be under way
    EXPECT_EQ(std::vector<std::string>(clientPlayed.begin(), clientPlayed.begin() + static_cast<long>(n)),
              std::vector<std::string>(hostPlayed.begin(), hostPlayed.begin() + static_cast<long>(n)));
  }

  // No more decisions: the copy settles where the host's monster is, facing its way.
  static void expectSettles(TestPhone& host, TestPhone& client, M& h, M& c) {
    h.autoStub = true;
    runBothFrames(host, client, 60 * 8);
    EXPECT_NEAR(c.transform().position().x, h.transform().position().x, 0.2f);
    EXPECT_EQ(c.controller->m_FacingRight, h.controller->m_FacingRight);
    EXPECT_EQ(c.transform().localScale().x < 0, h.transform().localScale().x < 0);
    EXPECT_FALSE(c.canAttack.empty());
    EXPECT_EQ(c.RemoteMove.get(), h.RemoteMove.get());
  }
};

}  // namespace tf::test
