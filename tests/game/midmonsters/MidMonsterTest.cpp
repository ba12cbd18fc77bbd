// The mid-size behaviour on the real mid-size monsters in a hunt on the headless engine: the
// state check's order, the attacks' wind-ups and strikes, walking and flying at half speed as a
// minion, the second flight cue, minion calls, and a client on 127.0.0.1 copying the host.
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "engine/log/LogCapture.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/midMonsterAttacker.h"
#include "game/monsters/targetHitZone.h"
#include "game/player/ArrowMovement.h"
#include "tests/game/PhonePair.h"
#include "tests/game/midmonsters/MidRoster.h"
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tf::test {
namespace {

constexpr float kGround = -3.5f;  // the maps' ground line, which flight heights are set over
constexpr const char* kWords[] = {"WeakAttack", "NormalAttack", "ChargeAttack"};

// A phone whose hunt has the monster as its main target and, for a monster that calls minions,
// its minion entry, loaded the way a hunt loads them.
struct MidPhone : DamagePhone {
  MidMonster monster;

  MidPhone(const std::string& name, MidMonster m, std::uint64_t seed = 7) : DamagePhone(name, seed), monster(m) {
    ground->transform().setPosition({0, kGround - 0.5f, 0});
  }
  void load(bool withMinion = true) {
    std::vector<HuntMonsterInfo> info{{monster.prefab, 4, 0, 0}};
    if (withMinion && *monster.minion) info.push_back({monster.minion, 0, 0, 1});
    enemies->loadEnemies(info);
    engine.runUntil([&] { return enemies->isDoneloading; }, 600);
  }
  // On the host: the main monster on the ground at x, facing left unless asked; a stub makes no
  // decisions of its own, so that a test gives the orders.
  midMonsterAttacker& spawnMid(float x, bool facingRight = false, bool stub = false) {
    enemies->spawnEnemy(0, x, true);
    auto found = engine.scene().findObjectsOfType<midMonsterAttacker>();
    midMonsterAttacker& m = *found.back();
    m.transform().setPosition({x, kGround, m.transform().position().z});
    m.autoStub = stub;
    if (!facingRight) m.controller->Flip();
    engine.runFrames(1);
    return m;
  }
};

bool word(midMonsterAttacker& m, const char* w) { return m.getComponent<Animator>()->getBool(w); }

class MidHunt : public ::testing::TestWithParam<MidMonster> {
 protected:
  MidPhone phone{"mid", GetParam()};
  Transform* target = nullptr;
  log::LogCapture capture;

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.hunt(-6);
    phone.load();
    target = &phone.engine.scene().createGameObject("Target").transform();
  }
  void TearDown() override {
    for (const log::Entry& e : capture.entries()) EXPECT_LT(e.level, log::Level::Error) << e.text;
  }
  void seconds(float s) { phone.engine.runFrames(static_cast<int>(std::ceil(s * 60))); }

  // The target at a distance ahead of the monster's reference, level with it; the monster holds
  // only this target.
  void place(midMonsterAttacker& m, float distance) {
    const Vec3 r = m.reference->position();
    target->setPosition({r.x + (m.controller->m_FacingRight ? distance : -distance), r.y, 0});
    m.playerPos = {target};
    m.targetedPlayer = target;
  }
  // One state check as the host makes it with every flag ready: the slot attacked or -1.
  static int decide(midMonsterAttacker& m) {
    m.canPerformMovment.assign(5, true);
    m.time = 0;
    m.time2 = m.statecheckRate + 0.01f;
    const std::array<int, 3> before{m.RemoteWeakAttack.get(), m.RemoteNormalAttack.get(), m.RemoteChargeAttack.get()};
    m.checkPlayerPosition();
    m.enemyStateDetermine();
    const std::array<int, 3> after{m.RemoteWeakAttack.get(), m.RemoteNormalAttack.get(), m.RemoteChargeAttack.get()};
    for (int k = 0; k < 3; ++k)
      if (after[static_cast<std::size_t>(k)] != before[static_cast<std::size_t>(k)]) return k;
    return -1;
  }
};

TEST_P(MidHunt, WhereDistancesOverlapTheChargeIsDrawnFirstAndWinsMostOften) {
  midMonsterAttacker& m = phone.spawnMid(6, false, true);  // only the checks this test makes
  place(m, GetParam().overlap);
  std::array<int, 4> uses{};
  const int n = 1000;
  for (int i = 0; i < n; ++i) uses[static_cast<std::size_t>(decide(m) + 1)] += 1;
  // The charge takes its own chance; the normal attack, drawn after it, only what it leaves.
  EXPECT_EQ(uses[1], 0) << "the weak attack is out of reach at " << GetParam().overlap;
  EXPECT_GT(uses[2], 0) << "the normal attack is in reach at " << GetParam().overlap;
  EXPECT_GT(uses[3], uses[2]);
  EXPECT_NEAR(static_cast<float>(uses[3]) / n, m.attackChances[2], 0.05f);
  EXPECT_NEAR(static_cast<float>(uses[2]) / n, (1 - m.attackChances[2]) * m.attackChances[1], 0.05f);
}

TEST_P(MidHunt, EachAttackWindsUpBeforeItsStrikeAndClearsItsWord) {
  midMonsterAttacker& m = phone.spawnMid(6, false, true);
  GameObject& point = m.movableDamageSpawnPos->gameObject();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(kWords[k]);
    seconds(1);
    ASSERT_EQ(point.childCount(), 0u);
    m.startMovement(4 + k);
    seconds(0.3f);  // a wind-up is read for longer than this
    EXPECT_EQ(m.getComponent<Animator>()->currentStateName(), kWords[k]);
    EXPECT_EQ(point.childCount(), 0u) << "no strike during the wind-up";
    bool struck = false;
    for (int f = 0; f < 60 * 3 && word(m, kWords[k]); ++f) {
      phone.engine.runFrames(1);
      struck = struck || point.childCount() > 0;
    }
    EXPECT_TRUE(struck);
    EXPECT_FALSE(word(m, kWords[k])) << "the clip ends by clearing its word";
    seconds(1);
    EXPECT_EQ(m.getComponent<Animator>()->currentStateName(), "Idle");
  }
}

TEST_P(MidHunt, EveryShakePlaysAndTheNextCanFollowAtOnce) {
  midMonsterAttacker& m = phone.spawnMid(6);
  m.attackChances.assign(3, 0.0f);
  place(m, 40);
  targetHitZone& head = *m.state->hitZones[0];
  auto stick = [&](int n) { phone.stickArrows(head, n); };
  stick(m.maxArrowOnBody);
  seconds(0.1f);
  EXPECT_EQ(m.RemoteShake.get(), 0);  // as many as the limit: no shake
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    stick(round == 0 ? 1 : m.maxArrowOnBody + 1);
    phone.engine.runFrames(1);
    EXPECT_TRUE(word(m, "Shake"));
    EXPECT_FALSE(head.arrows.empty()) << "they fall when the shake ends";
    seconds(m.shakeDuration + 0.05f);
    EXPECT_FALSE(word(m, "Shake"));
    EXPECT_FALSE(m.inshake);
    EXPECT_TRUE(head.arrows.empty());
  }
}

TEST_P(MidHunt, AMinionWalksAtHalfSpeedAndAFlightCueDuringAWalkOnlyChangesTheSpeed) {
  midMonsterAttacker& m = phone.spawnMid(6, false, true);
  struct Case {
    bool minion;
    float speed, walks, flies;
  };
  const Case cases[] = {{false, 10, 10, 7}, {true, 10, 5, 3.5f}};
  for (const Case& c : cases) {
    m.state->isMinon = c.minion;
    m.moveRoutine(c.speed);
    EXPECT_FLOAT_EQ(m.tempSpeed, c.walks);
    m.moveRoutine(c.speed);  // the running walk only takes the speed
    EXPECT_TRUE(m.moving());
    const RoutineHandle walking = m.movementRoutine;
    m.startFly("0|0.4|7");
    EXPECT_EQ(m.movementRoutine, walking) << "a running routine goes on";
    EXPECT_FLOAT_EQ(m.flyingSpeed, c.flies);
    m.Stop();
    EXPECT_FALSE(m.moving());
  }
}

TEST_P(MidHunt, AMinionCallCountsOnceBeforeItsLoopAndPlacesThemBeyondTheHunters) {
  midMonsterAttacker& m = phone.spawnMid(6, false, true);
  // Whatever the monster calls in, this test calls in a small monster of the hunt.
  phone.enemies->enemeies.push_back(phone.engine.assets().load<Prefab>("Monsters/Small/Bogtoadling"));
  phone.network->registerPrefab(phone.enemies->enemeies.back());
  phone.enemies->spawnableMonsterIndex = {{0, 0, static_cast<float>(phone.enemies->enemeies.size() - 1)}};
  int& alive = EnemyState::shared(phone.engine).amountMinonOnGround;
  auto smalls = [&] { return static_cast<int>(phone.engine.scene().findObjectsOfType<EnemyState>().size()) - 1; };
  struct Case {
    int alive, spawned;
  };
  const Case cases[] = {{2, 2}, {3, 0}, {0, 2}};
  const float hunter = phone.player()->transform().position().x;
  float far = 1e9f;  // the nearest any came in to the hunter
  for (const Case& c : cases) {
    alive = c.alive;
    const int before = smalls();
    m.spawnMinon("3|2");
    // Where they come in, before they move: 25 and 30 units beyond the hunter.
    for (const EnemyState* s : phone.engine.scene().findObjectsOfType<EnemyState>())
      if (s->getComponent<midMonsterAttacker>() == nullptr)
        far = std::min(far, std::abs(s->transform().position().x - hunter));
    phone.engine.runFrames(2);
    EXPECT_EQ(smalls() - before, c.spawned) << c.alive << " alive";
    EXPECT_EQ(alive, c.alive + c.spawned);
  }
  EXPECT_NEAR(far, 25.0f, 0.01f);
  EXPECT_FALSE(capture.contains("calls minions"));
}

TEST_P(MidHunt, AMinionCallWithoutAMinionEntryDoesNothingAndSaysSoOnce) {
  midMonsterAttacker& m = phone.spawnMid(6, false, true);
  phone.enemies->spawnableMonsterIndex.clear();
  const auto before = phone.engine.scene().findObjectsOfType<EnemyState>().size();
  for (int i = 0; i < 3; ++i) m.spawnMinon("3|2");
  phone.engine.runFrames(2);
  EXPECT_EQ(phone.engine.scene().findObjectsOfType<EnemyState>().size(), before);
  EXPECT_EQ(EnemyState::shared(phone.engine).amountMinonOnGround, 0);
  int said = 0;
  for (const log::Entry& e : capture.entries())
    said += e.text.find("calls minions but the hunt lists none") != std::string::npos;
  EXPECT_EQ(said, 1);
}

INSTANTIATE_TEST_SUITE_P(Roster, MidHunt, ::testing::ValuesIn(midRoster()),
                         [](const ::testing::TestParamInfo<MidMonster>& info) { return info.param.name(); });

// ---- flight ----

std::vector<MidMonster> flyers() {
  std::vector<MidMonster> out;
  for (const MidMonster& m : midRoster())
    if (m.flies) out.push_back(m);
  return out;
}

using MidFlyer = MidHunt;

TEST_P(MidFlyer, AMinionFliesAboutHalfAUnitUnderTheOriginAtHalfTheWaveAndSpeed) {
  struct Case {
    bool minion;
    float line, speed;  // what the flight should keep to
  };
  const Case cases[] = {{false, 1.5f, 8}, {true, -0.5f, 4}};
  float speeds[2] = {};
  for (int i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.minion ? "minion" : "hunt target");
    midMonsterAttacker& m = phone.spawnMid(20.0f * static_cast<float>(i), true, true);
    m.state->isMinon = c.minion;
    m.startFly("1.5|0.6|8");
    EXPECT_FLOAT_EQ(m.flyingSpeed, c.speed);
    seconds(3);  // up to its line
    const Vec3 from = m.transform().position();
    float sum = 0;
    int n = 0;
    for (int f = 0; f < 60 * 6; ++f, ++n) {  // about one period of the wave
      phone.engine.runFrames(1);
      sum += m.transform().position().y;
    }
    EXPECT_NEAR(sum / static_cast<float>(n), c.line, 0.6f);
    speeds[i] = (m.transform().position().x - from.x) / 6.0f;
    EXPECT_GT(speeds[i], 0) << "ahead, the way it faces";
    m.Stop();
    phone.engine.scene().destroy(m.gameObject());
    phone.engine.runFrames(2);
  }
  EXPECT_NEAR(speeds[1] / speeds[0], 0.5f, 0.12f);
}

TEST_P(MidFlyer, ASecondFlightCueChangesOnlyTheSpeedNotTheLine) {
  midMonsterAttacker& m = phone.spawnMid(0, true, true);
  m.startFly("1.5|0.6|8");
  seconds(3);
  const RoutineHandle flying = m.movementRoutine;
  auto keep = [&](float s) {  // mean height and speed over s seconds
    const Vec3 from = m.transform().position();
    float sum = 0;
    const int n = static_cast<int>(s * 60);
    for (int f = 0; f < n; ++f) {
      phone.engine.runFrames(1);
      sum += m.transform().position().y;
    }
    return std::pair{sum / static_cast<float>(n), (m.transform().position().x - from.x) / s};
  };
  const auto [lineBefore, speedBefore] = keep(6);
  m.startFly("-2|0.1|4");  // a lower line and half the speed: only the speed is taken
  EXPECT_EQ(m.movementRoutine, flying);
  EXPECT_FLOAT_EQ(m.flyingSpeed, 4);
  seconds(1);
  const auto [lineAfter, speedAfter] = keep(6);
  EXPECT_NEAR(lineAfter, lineBefore, 0.3f);
  EXPECT_NEAR(speedAfter / speedBefore, 0.5f, 0.12f);
}

TEST_P(MidFlyer, AFastFlightLastsItsTimeAndFurtherCallsDoNotStretchIt) {
  midMonsterAttacker& m = phone.spawnMid(6, false, true);
  const float length = m.bufferDurations[3];
  ASSERT_GT(length, 0.5f);
  m.startMovement(7);  // "Run", as the state check orders it
  m.canPerformMovment[MonsterBehaviour::kRun] = false;
  m.runGudge = 2;
  m.backtoNormalFlying();
  seconds(length * 0.6f);
  m.backtoNormalFlying();  // ignored: the first timer runs on
  EXPECT_TRUE(m.flyfastTracking);
  EXPECT_TRUE(word(m, "Run"));
  seconds(length * 0.5f);
  EXPECT_FALSE(word(m, "Run"));
  EXPECT_FALSE(m.flyfastTracking);
  EXPECT_EQ(m.runGudge, 0);
  EXPECT_TRUE(m.canPerformMovment[MonsterBehaviour::kRun]);
}

INSTANTIATE_TEST_SUITE_P(Roster, MidFlyer, ::testing::ValuesIn(flyers()),
                         [](const ::testing::TestParamInfo<MidMonster>& info) { return info.param.name(); });

// ---- co-op ----

std::vector<MidMonster> callers() {
  std::vector<MidMonster> out;
  for (const MidMonster& m : midRoster())
    if (*m.minion) out.push_back(m);
  return out;
}

struct MidMonsterCoop : ::testing::TestWithParam<MidMonster> {};

midMonsterAttacker* mainMonster(TestPhone& p) {
  for (midMonsterAttacker* m : p.engine.scene().findObjectsOfType<midMonsterAttacker>())
    if (!m->state->isMinon) return m;
  return nullptr;
}

int minionsOn(TestPhone& p) {
  int n = 0;
  for (const EnemyState* s : p.engine.scene().findObjectsOfType<EnemyState>()) n += s->isMinon ? 1 : 0;
  return n;
}

TEST_P(MidMonsterCoop, TheClientCopiesTheHostsActsInOrderAndOnlyTheHostCallsTheMinionsIn) {
  MidPhone host("coop-host", GetParam(), 3), client("coop-client", GetParam(), 4);
  ASSERT_TRUE(host.boot());
  ASSERT_TRUE(client.boot());
  ASSERT_TRUE(joinHost(host, client));
  for (MidPhone* p : {&host, &client}) {
    EnemyController::shared(p->engine).gameInProgess = true;
    PlayerMovement::shared(p->engine).gameStart = true;
    p->load();
  }
  host.player()->transform().setPosition({-8, kGround, 0});
  midMonsterAttacker& h = host.spawnMid(4, true);
  midMonsterAttacker* c = nullptr;
  ASSERT_TRUE(runBothUntil(host, client, [&] { return (c = mainMonster(client)) != nullptr; }));
  // What each side does, in the order it does it: one letter per counter that moves.
  auto counters = [](midMonsterAttacker& m) {
    return std::array<int, 10>{m.RemoteMove.get(),         m.RemoteTired.get(),        m.RemoteStun.get(),
                               m.RemoteFlinch.get(),       m.RemoteShake.get(),        m.RemoteWeakAttack.get(),
                               m.RemoteNormalAttack.get(), m.RemoteChargeAttack.get(), m.RemoteRun.get(),
                               m.RemoteTurn.get()};
  };
  auto copies = [](midMonsterAttacker& m) {
    return std::array<int, 10>{m.localRemoteMove,         m.localRemoteTired,        m.localRemoteStun,
                               m.localRemoteFlinch,       m.localRemoteShake,        m.localRemoteWeakAttack,
                               m.localRemoteNormalAttack, m.localRemoteChargeAttack, m.localRemoteRun,
                               m.localRemoteTurn};
  };
  auto note = [](std::string& log, std::array<int, 10>& last, const std::array<int, 10>& now) {
    for (std::size_t i = 0; i < now.size(); ++i)
      for (; last[i] < now[i]; ++last[i]) log += static_cast<char>('a' + i);
  };
  std::string hostDid;
  std::vector<std::string> clientFrames;  // what the client did, frame by frame
  std::array<int, 10> hostLast{}, clientLast{};
  for (int i = 0; i < 60 * 30; ++i) {
    host.engine.frame();
    client.engine.frame();
    if (i == 60 * 5) {
      c->spawnMinon("3|2");  // a client's call does nothing
      h.spawnMinon("3|2");
    }
    std::string hostNow, clientNow;
    note(hostNow, hostLast, counters(h));
    note(clientNow, clientLast, copies(*c));
    std::sort(hostNow.begin(), hostNow.end());
    hostDid += hostNow;
    if (!clientNow.empty()) clientFrames.push_back(clientNow);
  }
  ASSERT_GT(hostDid.size(), 8u) << hostDid;
  // The client does what the host did in the host's order, but for acts that reach it in one
  // frame: those it does in its fixed order.
  std::size_t done = 0;
  for (std::string frame : clientFrames) {
    std::string host = hostDid.substr(done, frame.size());
    std::sort(frame.begin(), frame.end());
    std::sort(host.begin(), host.end());
    ASSERT_EQ(frame, host) << "after " << hostDid.substr(0, done);
    done += frame.size();
  }
  EXPECT_GE(done + 3, hostDid.size());
  EXPECT_NE(hostDid.find_first_of("fgh"), std::string::npos) << hostDid;  // it attacked
  h.autoStub = true;
  runBothFrames(host, client, 60 * 2);
  // The host counted every minion it called; the client called none but shows them all.
  EXPECT_GE(minionsOn(host), 2);
  EXPECT_EQ(EnemyState::shared(host.engine).amountMinonOnGround, minionsOn(host));
  EXPECT_EQ(EnemyState::shared(client.engine).amountMinonOnGround, 0);
  EXPECT_EQ(minionsOn(client), minionsOn(host));
}

INSTANTIATE_TEST_SUITE_P(Roster, MidMonsterCoop, ::testing::ValuesIn(callers()),
                         [](const ::testing::TestParamInfo<MidMonster>& info) { return info.param.name(); });

}  // namespace
}  // namespace tf::test
