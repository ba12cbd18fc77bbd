// A hunt's description as the hunt info panel reads it from the hunt files, and the hub's hunt
// start that hands it to the in-hunt menu.
#include "app/hunt/HuntLaunch.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"
#include "tests/scenario/ScenarioPaths.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(HuntDescription, CountsAreTheDigitsBetweenZeros) {
  const std::vector<std::pair<int, std::vector<int>>> cases{{102, {1, 2}}, {31, {31}}, {1020, {1, 2}},
                                                            {205, {2, 5}}, {4, {4}},   {0, {}}};
  for (const auto& [numbers, counts] : cases) {
    Huntinfo info;
    uiHuntInfoPanel::parseMonsterNumber(numbers, info);
    EXPECT_EQ(info.mCount, counts) << numbers;
  }
}

TEST(HuntDescription, TheHeaderHoldsNameMessageAndTargets) {
  Huntinfo info;
  uiHuntInfoPanel::parseQuestInfo("Sap on the Path/Sapbeetles have gummed up the path.//1/4", info);
  EXPECT_EQ(info.huntName, "Sap on the Path");
  EXPECT_EQ(info.message, "Sapbeetles have gummed up the path.");
  EXPECT_EQ(info.monsterIndex, (std::vector<int>{1, 4}));
}

TEST(HuntDescription, TheHubsHuntStartHandsTheTargetsToTheMenu) {
  GameSceneOptions o{TF_ASSET_DIR, scenarioFolder("description"), 1, false, 0};
  Engine engine(GameScene::config(o));
  auto scene = GameScene::build(engine, o);
  ASSERT_TRUE(scene);
  ASSERT_TRUE(app::HuntLaunch::boot(engine, *scene));
  HomeScreenUi& home = dynamic_cast<HomeScreenUi&>(*scene->ui->curtain().home.get());
  Huntinfo& info = engine.scene().createGameObject("Box").addComponent<Huntinfo>();
  home.huntInfoPanelScrip->getHuntInfo(1, 1, info, 2);
  EXPECT_EQ(info.huntName, "A Hunter's First Job");
  EXPECT_EQ(info.monsterIndex, (std::vector<int>{0}));
  EXPECT_EQ(info.mCount, (std::vector<int>{4}));
  EXPECT_EQ(info.difficulty, 1);
  ASSERT_EQ(info.monsterInfo.size(), 5u);  // the hunt's three, then the forest's two
  EXPECT_EQ(info.monsterInfo[3].prefabName, "Monsters/Small/Burrowhop");
  EXPECT_EQ(info.monsterInfo[4].prefabName, "Monsters/Small/Glidemoth");
  EXPECT_EQ(home.huntInfoPanelScrip->boxStatus[2], 1);  // map mode: the local hunt index

  info.monsterIndex = {0, 2};  // two targets
  info.mCount = {4, 3};
  home.loadEnvironment(1, 1, info.monsterInfo, info);
  IngameMenu& menu = *scene->ui->ingGameMenu;
  EXPECT_EQ(menu.monsterToHunt, (std::array<int, 3>{0, 2, -1}));
  EXPECT_EQ(menu.monsterNumnbers, (std::array<int, 3>{4, 3, 0}));
  EXPECT_EQ(scene->ui->getPlayer()->getStatus(), 101);
  EXPECT_TRUE(UiManager::shared(engine).isLoading);  // the map is on its way
  // A second start on the same screen is ignored.
  info.mCount = {9, 9};
  home.loadEnvironment(1, 1, info.monsterInfo, info);
  EXPECT_EQ(menu.monsterNumnbers, (std::array<int, 3>{4, 3, 0}));
}

}  // namespace
}  // namespace tf::test
