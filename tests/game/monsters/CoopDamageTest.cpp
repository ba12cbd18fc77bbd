// Two phones on 127.0.0.1: a host that runs the dummy and a client that joined its game. The
// client's hunter looses an arrow at its copy of the dummy while the host replays the same shot
// from its copy of that hunter, as the bow's replay does.
#include "tests/game/monsters/DamagePhone.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/Slider.h"
#include "tests/game/PhonePair.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tf::test {
namespace {

struct CoopDamage : ::testing::Test {
  DamagePhone host{"coop-damage-host", 7};
  DamagePhone client{"coop-damage-client", 9};
  EnemyState* onHost = nullptr;
  EnemyState* onClient = nullptr;

  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return runBothUntil(host, client, done, limit);
  }
  void runFrames(int n) { runBothFrames(host, client, n); }
  static EnemyState* dummyOn(DamagePhone& p) { return p.engine.scene().findObjectOfType<EnemyState>(); }
  static float panel(DamagePhone& p, const EnemyState& m) {
    return p.ui->panels().enemyPanels.at(static_cast<std::size_t>(m.index))->value();
  }

  void SetUp() override {
    ASSERT_TRUE(host.boot());
    ASSERT_TRUE(client.boot());
    ASSERT_TRUE(joinHost(host, client));
    for (DamagePhone* p : {&host, &client}) {
      p->menu().setHuntInfo({0, -1, -1}, {1, 0, 0}, {p->dummyPortrait(), nullptr, nullptr});
      EnemyController::shared(p->engine).gameInProgess = true;
      PlayerMovement::shared(p->engine).gameStart = true;
    }
    runFrames(380);  // past each hunter's equipment statistics
    for (PlayerState* hunter : {client.player(), partnerOn(host)}) hunter->stats().critialChance = -10;
    onHost = &host.spawn(4, "Fixtures/Monsters/BossDummy");
    ASSERT_TRUE(runUntil([&] { return (onClient = dummyOn(client)) && onClient->begun(); }));
    ASSERT_TRUE(onHost->boss);
    ASSERT_TRUE(onClient->isTargetForTHisHunt);
  }

  // The client's own shot at the torso, and the host's replay of it.
  void clientShoots() {
    for (DamagePhone* p : {&client, &host}) {
      EnemyState& m = p == &client ? *onClient : *onHost;
      PlayerState& shooter = p == &client ? *client.player() : *partnerOn(host);
      p->loose(shooter, DamagePhone::aimFrom(DamagePhone::worldOf(m, "Body/Torso"), 3, 25), 25, p == &client);
    }
  }
};

TEST_F(CoopDamage, AClientsHitReachesTheHostAsACommandAndBothPanelsFollow) {
  EXPECT_FLOAT_EQ(onClient->remainHp.get(), 600);
  clientShoots();
  ASSERT_TRUE(runUntil([&] { return onHost->remainHp.get() < 600; }));
  EXPECT_FLOAT_EQ(onHost->remainHp.get(), 580);  // once: the host's own sighting did not count
  ASSERT_TRUE(runUntil([&] { return onClient->remainHp.get() == 580; }));
  runFrames(90);
  EXPECT_FLOAT_EQ(onHost->remainHp.get(), 580);
  EXPECT_NEAR(panel(host, *onHost), 580.0f / 600, 0.01f);
  EXPECT_NEAR(panel(client, *onClient), 580.0f / 600, 0.01f);
}

// The command needs the player's own authority: a client cannot speak for another hunter.
TEST_F(CoopDamage, AClientCannotSendDamageThroughAnotherHunter) {
  log::LogCapture logs;
  partnerOn(client)->CmdDamage(&onClient->gameObject(), 100);
  client.player()->CmdDamage(&onClient->gameObject(), 7);
  ASSERT_TRUE(runUntil([&] { return onHost->remainHp.get() < 600; }));
  runFrames(30);
  EXPECT_FLOAT_EQ(onHost->remainHp.get(), 593);
  EXPECT_TRUE(logs.containsPart("does not own it"));
}

TEST_F(CoopDamage, EachPhonePaysItsOwnRewardsOnTheKill) {
  onHost->remainHp.set(15);
  ASSERT_TRUE(runUntil([&] { return onClient->remainHp.get() == 15; }));
  clientShoots();
  ASSERT_TRUE(runUntil([&] { return onHost->die && onClient->die; }));
  runFrames(5);
  for (DamagePhone* p : {&host, &client}) {
    SCOPED_TRACE(p == &host ? "host" : "client");
    EXPECT_EQ(p->menu().moneyReward, 5);
    EXPECT_EQ(p->menu().materialGained.size(), 2u);
    EXPECT_EQ(p->menu().monsterNumnberHunted[0], 1);
    EXPECT_TRUE(p->menu().successPanel->gameObject().activeSelf());
  }
  // The death animation removes the dummy on the host, and with it on the client.
  ASSERT_TRUE(runUntil([&] { return !dummyOn(host) && !dummyOn(client); }));
}

TEST_F(CoopDamage, TheClientFollowsTheHostsPositionAndFacing) {
  onHost->transform().setPosition({7, 0, 0});
  ASSERT_TRUE(runUntil([&] { return std::fabs(onClient->transform().position().x - 7) <= 0.1f; }));
  Vec3 s = onHost->transform().localScale();
  onHost->transform().setLocalScale({-s.x, s.y, s.z});
  ASSERT_TRUE(runUntil([&] { return onClient->transform().localScale().x < 0; }, std::chrono::seconds(15)));
  EXPECT_TRUE(onClient->remoteDirection.get());
}

}  // namespace
}  // namespace tf::test
