// What the progression does at a home start: hits turned into skill progress, base-skill
// percentages and the next skill tree; the story message due and the buttons it marks.
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/services/StoryHome.h"
#include "game/services/progressionManager.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct FakeHome : StoryHome {
  int tutorialState = -1;
  std::vector<int> skillsOwned, skillsEquipped;
  std::vector<std::optional<std::string>> huntSearch;
  std::vector<std::string> asked;  // the controls the progression marked, in order
  std::vector<int> opened;         // the menus it opened
  int statistics = 0;              // times the worn equipment's statistics were applied

  std::optional<Profile> storyProfile() override {
    return Profile{tutorialState, skillsOwned, skillsEquipped, huntSearch};
  }
  GameObject* namedControl(const std::string& name) override {
    asked.push_back(name);
    return nullptr;
  }
  GameObject* tutorialMessage() override { return nullptr; }
  void openMenu(int mode) override { opened.push_back(mode); }
  void applyWornStatistics() override { ++statistics; }
};

struct Progression {
  Engine engine;
  progressionManager& manager = engine.scene().createGameObject("Progression").addComponent<progressionManager>();
  progressionManager::Shared& flags = progressionManager::shared(engine);
};

TEST(Progression, HitsBecomeProgressOfTheWornOrdinarySkillsOnly) {
  struct Case {
    const char* what;
    int hits;
    std::vector<int> equipped, owned, equippedAfter, ownedAfter;
  };
  const Case cases[] = {
      {"tree 1 at level 1: half a point a hit", 10, {10011}, {10011}, {10511}, {10511}},
      {"tree 2 counts 0.6", 10, {10021}, {10021}, {10321}, {10321}},
      {"level 2 counts a quarter", 10, {20011}, {20011}, {20211}, {20211}},
      {"past 98 the next level, the rest dropped", 10, {19711}, {19711}, {20011}, {20011}},
      {"level 5 gains nothing", 100, {50011}, {50011}, {50011}, {50011}},
      {"owned but not worn gains nothing", 10, {}, {10012}, {}, {10012}},
      {"no hits change nothing", 0, {10511}, {10511}, {10511}, {10511}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progression p;
    FakeHome home;
    home.skillsEquipped = c.equipped;
    home.skillsOwned = c.owned;
    p.flags.overallExperiencegained = c.hits;
    p.manager.updateExperience(home);
    EXPECT_EQ(home.skillsEquipped, c.equippedAfter);
    EXPECT_EQ(home.skillsOwned, c.ownedAfter);
    EXPECT_EQ(home.statistics, 1);
    EXPECT_EQ(p.flags.overallExperiencegained, 0);
  }
}

TEST(Progression, BaseSkillsShowHowFarTheTreesLevelsReachAndACompleteOneOpensTheNextTree) {
  {
    SCOPED_TRACE("the first tree just unlocked: five levels of fifteen");
    Progression p;
    FakeHome home;
    home.skillsEquipped = {10};
    home.skillsOwned = {10, 10011, 10012, 10013, 10014, 10015};
    p.manager.updateExperience(home);
    EXPECT_EQ(home.skillsOwned[0], 3310);
    EXPECT_EQ(home.skillsEquipped, (std::vector<int>{10}));
    EXPECT_TRUE(home.opened.empty());
  }
  {
    SCOPED_TRACE("fifteen levels complete base skill 10: the second tree comes with its message");
    Progression p;
    FakeHome home;
    home.skillsEquipped = {10};
    home.skillsOwned = {10, 40011, 40012, 40013, 30014};
    p.manager.updateExperience(home);
    EXPECT_EQ(home.skillsOwned,
              (std::vector<int>{10010, 40011, 40012, 40013, 30014, 20, 10021, 10022, 10023, 10024, 10025}));
    EXPECT_EQ(home.skillsEquipped, (std::vector<int>{10, 20}));
    EXPECT_EQ(home.opened, (std::vector<int>{11}));
    EXPECT_EQ(p.manager.storyPoint, 3);
    // The next start finds the tree there and grants nothing again.
    p.manager.updateExperience(home);
    EXPECT_EQ(home.skillsOwned.size(), 11u);
    EXPECT_EQ(home.opened.size(), 1u);
  }
  {
    SCOPED_TRACE("a base skill taken off is not granted again with its tree");
    Progression p;
    FakeHome home;
    home.skillsEquipped = {10};
    home.skillsOwned = {10, 40011, 40012, 40013, 30014, 20, 10021};
    p.manager.updateExperience(home);
    EXPECT_EQ(home.skillsEquipped, (std::vector<int>{10}));
    EXPECT_EQ(home.skillsOwned.size(), 7u);
    EXPECT_TRUE(home.opened.empty());
  }
}

TEST(Progression, TheStoryShowsItsMessageAndMarksTheButtonsItPointsAt) {
  struct Case {
    int state;
    std::vector<int> opened;
    int storyPoint;
    std::vector<std::string> marked;
  };
  const std::vector<std::string> allFive{"SkillButton", "ScoutButton", "CraftButton", "BookButton", "ShopButton"};
  const Case cases[] = {
      {0, {11}, 0, {}},
      {1, {11}, 1, {}},
      {13, {11}, 2, {}},
      {3, {}, -1, {"BoardButton"}},
      {2, {}, -1, {"BoardButton", "EquipButton"}},
      {52, {}, -1, {"BoardButton"}},  // the equipment tutorial done
      {123, {}, -1, allFive},
      {74313, {}, -1, {"CraftButton", "BookButton"}},  // skills, scouting and shop done
      {-1, {}, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Progression p;
    p.manager.storyPoint = -1;
    FakeHome home;
    home.tutorialState = c.state;
    p.manager.determineStoryProgression(home);
    EXPECT_EQ(home.opened, c.opened);
    EXPECT_EQ(p.manager.storyPoint, c.storyPoint);
    EXPECT_EQ(home.asked, c.marked);
    EXPECT_EQ(home.tutorialState, c.state);
  }
  Progression p;
  FakeHome home;
  home.huntSearch = {std::string("21-5"), std::nullopt, std::string("30-2"), std::string("40-1")};
  p.manager.determineStoryProgression(home);
  EXPECT_EQ(home.asked, (std::vector<std::string>{"ScoutButton"}));  // once, for the first finished scouting
}

}  // namespace
}  // namespace tf::test
