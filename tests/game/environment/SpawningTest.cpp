// The hunt's monsters: templates by distinct name, main monsters at their places and depths,
// small monsters at the first free depth, the spawners' chance, spawn places and clearing.
#include "engine/net/NetworkIdentity.h"
#include "game/monsters/SmallEnemySpawner.h"
#include "tests/game/environment/MapPhone.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(SmallEnemySpawnerTest, DecodesThePackedNumbers) {
  // Both numbers are read from the right. 251030 splits into pairs: 30 is the chance, 10 the rise
  // after a miss and 25 the drop after a spawn, all in percent. In 153 the last digit is the
  // amount, 3, and the rest the interval, 15.
  const SmallEnemySpawner s = SmallEnemySpawner::decode(251030, 153);
  EXPECT_EQ(s.SpawnAmount, 3);
  EXPECT_EQ(s.interval, 15);
  EXPECT_FLOAT_EQ(s.currentProbability, 0.30f);
  EXPECT_FLOAT_EQ(s.increaseProbability, 0.10f);
  EXPECT_FLOAT_EQ(s.decreaseProbility, 0.25f);
  EXPECT_TRUE(s.wantsMore());
  EXPECT_FALSE(SmallEnemySpawner::decode(251030, 150).wantsMore());  // N = 0
}

// One run of a spawner: draws and spawns are matched by index, so they must be equally long, and
// chanceAfter is the chance left after the last draw.
struct ChanceCase {
  const char* name;
  int inputX;
  std::vector<float> draws;
  std::vector<bool> spawns;
  float chanceAfter;
};

class SpawnChance : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(SpawnChance, FollowsTheDraws) {
  const ChanceCase& c = GetParam();
  // 9 decodes to interval 0 and amount 9, more than the two spawns the longest case needs, so the
  // chance alone decides.
  SmallEnemySpawner s = SmallEnemySpawner::decode(c.inputX, 9);
  for (std::size_t i = 0; i < c.draws.size(); ++i) EXPECT_EQ(s.attempt(c.draws[i]), c.spawns[i]) << "try " << i;
  EXPECT_NEAR(s.currentProbability, c.chanceAfter, 1e-5f);
}

// A draw must be below the chance to spawn, which is why 0 fails against 0. In 5090 the drop is 0,
// so the chance is still 1.4 after the spawn.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnChance,
                         ::testing::Values(
                             // P = I = 0: not even a draw of 0 spawns.
                             ChanceCase{"never", 0, {0.0f, 0.0f, 0.0f}, {false, false, false}, 0.0f},
                             // 10 % less 50 % after the spawn stays at 0, so one rise of 10 % brings it back to 10 %.
                             ChanceCase{"floorAtZero", 501010, {0.05f, 0.0f, 0.05f}, {true, false, true}, 0.0f},
                             // 90 % + 50 % after a miss is 140 %: even the top draw of 1 spawns.
                             ChanceCase{"aboveOne", 5090, {0.95f, 1.0f}, {false, true}, 1.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

class Spawning : public ::testing::Test {
 protected:
  MapPhone phone;
  // The phone hosts because monsters are spawned by the server only, as the last test here shows.
  void SetUp() override { ASSERT_TRUE(phone.host()); }
};

TEST_F(Spawning, RepeatedNamesSpawnEachEntryFromItsOwnTemplate) {
  ASSERT_TRUE(phone.load(
      1, {entry("Monsters/Alpha", 10, 0, 0), entry("Monsters/Beta", 20, 0, 0), entry("Monsters/Alpha", 30, 0, 0),
          entry("Monsters/Gamma", 101570, 53, 2), entry("Monsters/Beta", 0, 0, 1), entry("Monsters/Gamma", 5, 5, 7)}));
  EnemyController& ec = *phone.enemies;
  ASSERT_EQ(ec.enemeies.size(), 3u);  // an ignored role still loads its template
  EXPECT_EQ(ec.enemeies[0]->path(), "Monsters/Alpha");
  EXPECT_EQ(ec.enemeies[1]->path(), "Monsters/Beta");
  EXPECT_EQ(ec.enemeies[2]->path(), "Monsters/Gamma");
  // Role 0 entries become spawn points that keep their x, with z now holding the template's index:
  // Beta at x 20 gets 1, and both Alphas get 0.
  EXPECT_EQ(ec.enemySpawnPoints, (std::vector<Vec3>{{10, 0, 0}, {20, 0, 1}, {30, 0, 0}}));
  EXPECT_EQ(ec.environmentmonsterInfo, (std::vector<Vec3>{{101570, 53, 2}}));
  EXPECT_EQ(ec.spawnableMonsterIndex, (std::vector<Vec3>{{0, 0, 1}}));
  // Each template must also be known to the network under its path, or it could not be found there
  // by that path.
  for (const auto& t : ec.enemeies) EXPECT_NE(phone.network->findPrefab(t->path()), nullptr) << t->path();

  phone.environment->spawnEnemy();
  phone.engine.runFrames(1);
  // Spawned monsters sit at the scene root, and monsters() lists only the controller's children,
  // so they have to be adopted before they can be counted.
  phone.adoptSpawned();
  std::vector<GameObject*> m = phone.monsters();
  // The Gamma spawner is running as well, so more than three are allowed, and only the first three
  // are checked.
  ASSERT_GE(m.size(), 3u);
  const char* names[] = {"Alpha", "Beta", "Alpha"};
  const Vec3 at[] = {{10, -3, 10}, {20, -2, 15}, {30, -3, 20}};  // the template's y, depths 10, 15, 20
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m[i]->name(), names[i]);
    EXPECT_EQ(m[i]->transform().position(), at[i]);
    EXPECT_TRUE(m[i]->getComponent<net::NetworkIdentity>()->netId() != 0);
  }
  // Only the three role 0 entries count as main monsters, not the spawner or the small one.
  EXPECT_EQ(ec.mainMonsterCount, 3);
  EXPECT_TRUE(EnemyController::shared(phone.engine).gameInProgess);
}

TEST_F(Spawning, SmallMonstersTakeTheFirstFreeDepthOrKeepTheTemplatePlace) {
  ASSERT_TRUE(phone.load(1, {entry("Monsters/Alpha", 0, 0, 1)}));
  EnemyController& ec = *phone.enemies;
  GameObject& root = ec.gameObject();
  // A main monster behind (z 10, ignored) and small ones at 9 and 8.5.
  for (float z : {10.0f, 9.0f, 8.5f})
    phone.engine.scene().createGameObject("Held", &root).transform().setPosition({0, 0, z});
  // Depths are tried from 9 in steps of 0.5. 9 and 8.5 are taken, so this one lands at 8, with the
  // x of 4 that was passed in.
  ec.spawnEnemy(0, 4, false);
  phone.adoptSpawned();
  EXPECT_EQ(phone.monsters().back()->transform().position(), (Vec3{4, -3, 8}));

  // These fill every half step from 9 down to -0.5, so no depth is left. The monster then stays at
  // the template's own place and the x of 4 is dropped.
  for (int k = 0; k < 20; ++k)
    phone.engine.scene()
        .createGameObject("Held", &root)
        .transform()
        .setPosition({0, 0, 9.0f - 0.5f * static_cast<float>(k)});
  ec.spawnEnemy(0, 4, false);
  phone.adoptSpawned();
  EXPECT_EQ(phone.monsters().back()->transform().position(), (Vec3{7, -3, 3}));  // x included
}

TEST_F(Spawning, SpawnersWithoutCountOrChanceNeverSpawn) {
  ASSERT_TRUE(phone.load(1, {entry("Monsters/Gamma", 50000, 9, 2),       // P 0, I 0, D 5, T 0, N 9
                             entry("Monsters/Gamma", 100099, 10, 2)}));  // P 99 but N 0
  phone.environment->spawnEnemy();
  // Ten seconds at 60 frames a second, so the one-second spawner gets several turns and the other,
  // with interval 0, many more.
  phone.engine.runFrames(600);
  phone.adoptSpawned();
  EXPECT_TRUE(phone.monsters().empty());
}

TEST_F(Spawning, ASpawnerStopsAtItsCountAndWhenTheHuntEnds) {
  // Always spawns (P 99 rising by 99), one try a second, four at most.
  ASSERT_TRUE(phone.load(1, {entry("Monsters/Gamma", 9999, 14, 2), entry("Monsters/Beta", 9999, 19, 2)}));
  phone.hunter->setPosition({3, 0, 0});
  phone.environment->spawnEnemy();
  // Six seconds allow about six tries. Gamma runs out at 4, while Beta still has some of its nine
  // left, so only the end of the hunt can stop it below.
  phone.engine.runFrames(60 * 6);
  phone.adoptSpawned();
  int gammas = 0, betas = 0;
  for (GameObject* g : phone.monsters()) (g->name() == "Gamma" ? gammas : betas) += 1;
  EXPECT_EQ(gammas, 4);
  EXPECT_GE(betas, 5);
  EnemyController::shared(phone.engine).gameInProgess = false;  // the hunt is won or failed
  phone.engine.runFrames(60 * 3);
  phone.adoptSpawned();
  int after = 0;
  for (GameObject* g : phone.monsters()) after += g->name() == "Beta";
  EXPECT_LE(after, betas + 1);  // at most the try already under way
}

TEST_F(Spawning, SpawnPlacesAreOutOfSightOfEveryPlayer) {
  Scene& s = phone.engine.scene();
  GameObject& a = s.createGameObject("A");
  GameObject& b = s.createGameObject("B");
  a.transform().setPosition({-5, 0, 0});
  b.transform().setPosition({10, 0, 0});
  // The empty entry stands for a player who is gone and must be skipped. Places are then measured
  // from the leftmost player at -5 and the rightmost at 10.
  phone.enemies->playerPos = {&a.transform(), Ref<Transform>{}, &b.transform()};
  int left = 0;
  const int n = 2000;
  for (int k = 0; k < n; ++k) {
    const float x = phone.enemies->determinePos(1);
    // The sign tells the sides apart, since the left range is -35 to -31 and the right one 36 to
    // 40.
    if (x < 0) {
      ++left;
      EXPECT_GE(x, -5 - 25 - 5.0f);
      EXPECT_LE(x, -5 - 25 - 1.0f);
    } else {
      EXPECT_GE(x, 10 + 25 + 1.0f);
      EXPECT_LE(x, 10 + 25 + 5.0f);
    }
  }
  // About three in ten go left. Over 2000 draws the share varies by roughly 0.01, so 0.05 leaves
  // ample room for chance.
  EXPECT_NEAR(static_cast<double>(left) / n, 0.3, 0.05);
}

TEST_F(Spawning, ClearEmptiesTheListsAndDropsTheTemplates) {
  ASSERT_TRUE(phone.load(1, {entry("Monsters/Alpha", 1, 0, 0), entry("Monsters/Gamma", 9999, 19, 2)}));
  phone.environment->spawnEnemy();
  phone.engine.runFrames(2);
  phone.adoptSpawned();
  EXPECT_FALSE(phone.monsters().empty());
  phone.enemies->clear();
  phone.engine.runFrames(1);
  EXPECT_TRUE(phone.enemies->enemeies.empty());
  EXPECT_TRUE(phone.enemies->enemySpawnPoints.empty());
  EXPECT_TRUE(phone.enemies->environmentmonsterInfo.empty());
  EXPECT_EQ(phone.network->findPrefab("Monsters/Alpha"), nullptr);
  EXPECT_EQ(phone.network->findPrefab("Monsters/Gamma"), nullptr);
  // Two seconds, time for about two tries of the one-second spawner if it were still running.
  phone.engine.runFrames(120);  // the spawner was stopped with the rest
  phone.adoptSpawned();
  EXPECT_TRUE(phone.monsters().empty());
}

TEST_F(Spawning, AClientLoadsTheTemplatesButSpawnsNothing) {
  // Undoes the hosting from SetUp before the map loads, so the load and the spawn call both run
  // without a server.
  phone.network->stopServer();
  ASSERT_TRUE(phone.load(1, {entry("Monsters/Alpha", 1, 0, 0)}));
  // Templates are still needed without a server, so the load must not depend on hosting.
  EXPECT_EQ(phone.enemies->enemeies.size(), 1u);
  phone.environment->spawnEnemy();
  phone.engine.runFrames(2);
  phone.adoptSpawned();
  EXPECT_TRUE(phone.monsters().empty());
}

}  // namespace
}  // namespace tf::test
