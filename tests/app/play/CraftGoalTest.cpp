// The whole-game bot's goal on the game's own catalogues and monster book: the recipe lacking
// fewest materials, the monsters dropping what it lacks and the baits drawing them.
#include "app/play/CraftGoal.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/data/Catalogue.h"
#include "game/hub/Huntinfo.h"
#include "game/player/EquipmentCatalogues.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Armour 1 takes 3 of material 18, 1 of 19 and 2 of 0; bow 1 takes 3 of 19, 1 of 18 and 2 of 0.
// The Briarhog (monster 9) drops 18, 19 and 20, the Burrowhop (0) drops 0 and 1; bait 2 draws
// both, bait 3 the Thornhide (15) and the Briarhog, bait 0 the Burrowhop and the Glidemoth.
constexpr int kBriarhog = 9, kBurrowhop = 0, kThornhide = 15;

struct GameCatalogues : EquipmentCatalogues {
  explicit GameCatalogues(Assets& a)
      : armor(Catalogue::load<ArmorInfo>(a, "OtherItems/ArmorInfo1")),
        bows(Catalogue::load<WeaponInfo>(a, "OtherItems/WeaponInfo1")) {}
  const std::vector<ArmorInfo>& armorCatalogue() const override { return armor; }
  const std::vector<WeaponInfo>& weaponCatalogue() const override { return bows; }
  std::vector<ArmorInfo> armor;
  std::vector<WeaponInfo> bows;
};

struct Goal : ::testing::Test {
  Engine engine{[] {
    EngineConfig c;
    c.assetRoot = TF_ASSET_DIR;
    return c;
  }()};
  GameCatalogues catalogues{engine.assets()};
  PlayerState& player = engine.scene().createGameObject("Hunter").addComponent<PlayerState>();
  app::CraftGoal goal;

  void update(std::map<int, int> materials) {
    player.materialowned = std::move(materials);
    goal.update(engine.assets(), catalogues, player);
  }
  Huntinfo& hunt(int stars, std::vector<int> targets) {
    Huntinfo& h = engine.scene().createGameObject("Hunt").addComponent<Huntinfo>();
    h.difficulty = stars;
    h.monsterIndex = std::move(targets);
    return h;
  }
};

TEST_F(Goal, IsTheRecipeLackingFewestAndFollowsTheBook) {
  player.craftableArmor = {1};
  player.craftableWpn = {1};
  update({{18, 3}, {0, 2}});  // armour 1 lacks one 19, bow 1 three
  EXPECT_EQ(goal.describe(), "armour 1 lacks 1 of material 19");
  EXPECT_EQ(goal.targetsDropping(hunt(2, {kBriarhog, kBurrowhop})), 1);
  EXPECT_EQ(goal.drawnDropping(2), 1);
  EXPECT_EQ(goal.drawnDropping(3), 1);
  EXPECT_EQ(goal.drawnDropping(0), 0);

  update({{19, 3}, {18, 1}});  // now bow 1 lacks only the Burrowhop's two of 0
  EXPECT_EQ(goal.describe(), "bow 1 lacks 2 of material 0");
  EXPECT_EQ(goal.targetsDropping(hunt(1, {kBriarhog})), 0);
  EXPECT_EQ(goal.drawnDropping(2), 1);
  EXPECT_EQ(goal.drawnDropping(0), 1);
}

TEST_F(Goal, LeavesOutWhatIsOwnedOrCanBeMadeNow) {
  player.craftableArmor = {1};
  player.craftableWpn = {1};
  player.armorOWned = {0, 1};
  update({{19, 3}, {18, 1}, {0, 2}});  // armour 1 owned, bow 1 short of nothing
  EXPECT_FALSE(goal.any()) << goal.describe();
  EXPECT_EQ(goal.drawnDropping(2), 0);
  // The upgrade of the owned armour is listed instead: its level 1 recipe is the goal.
  player.craftableArmor = {101};
  update({{19, 3}, {18, 1}, {0, 2}});
  EXPECT_EQ(goal.describe(), "armour 101 lacks 3 of material 18");
}

TEST_F(Goal, OrdersHuntsByLossesThenStarsLessPayingTargets) {
  player.craftableArmor = {1};
  update({});
  const auto paying = goal.huntOrder(hunt(2, {kBriarhog}), 0);
  const auto easyButNot = goal.huntOrder(hunt(1, {kThornhide}), 0);
  const auto mixed = goal.huntOrder(hunt(2, {kBriarhog, kThornhide}), 0);
  const auto lostOnce = goal.huntOrder(hunt(1, {kBriarhog, kBurrowhop}), 1);
  EXPECT_EQ(paying, (std::array<int, 3>{0, 1, 0}));
  EXPECT_LT(paying, easyButNot);  // a two-star Briarhog over a one-star Thornhide
  EXPECT_LT(paying, mixed);       // the Thornhide along costs the same hunt its place
  EXPECT_LT(mixed, lostOnce);     // whatever it pays, a lost hunt waits
}

}  // namespace
}  // namespace tf::test
