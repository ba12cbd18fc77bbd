// What the progression does at a home start: hits turned into skill progress, base-skill
// percentages and the next skill tree; the story message due and the buttons it marks; the
// tutorial menu's next control at each story point; the hub tutorials' marks.
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/services/LanguageManger.h"
#include "game/services/StoryHome.h"
#include "game/services/progressionManager.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A component, as the home screen is: the progression keeps a handle on it.
struct FakeHome : Component, StoryHome {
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
  GameObject* menuPanel(int) override { return nullptr; }
  void openMenu(int mode) override { opened.push_back(mode); }
  std::vector<std::size_t> started;  // the map cards started alone
  void startMapCardAlone(std::size_t child) override { started.push_back(child); }
  void applyWornStatistics() override { ++statistics; }
};

struct Progression {
  Engine engine;
  progressionManager& manager = engine.scene().createGameObject("Progression").addComponent<progressionManager>();
  progressionManager::Shared& flags = progressionManager::shared(engine);
  FakeHome& home() { return engine.scene().createGameObject("Home").addComponent<FakeHome>(); }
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
    FakeHome& home = p.home();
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
    FakeHome& home = p.home();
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
    FakeHome& home = p.home();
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
    FakeHome& home = p.home();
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
    FakeHome& home = p.home();
    home.tutorialState = c.state;
    p.manager.determineStoryProgression(home);
    EXPECT_EQ(home.opened, c.opened);
    EXPECT_EQ(p.manager.storyPoint, c.storyPoint);
    EXPECT_EQ(home.asked, c.marked);
    EXPECT_EQ(home.tutorialState, c.state);
  }
  Progression p;
  FakeHome& home = p.home();
  home.huntSearch = {std::string("21-5"), std::nullopt, std::string("30-2"), std::string("40-1")};
  p.manager.determineStoryProgression(home);
  EXPECT_EQ(home.asked, (std::vector<std::string>{"ScoutButton"}));  // once, for the first finished scouting
}

// The next control of the tutorial menu, at each story point.
TEST(Progression, TheTutorialMenusNextControlPerformsTheStoryPointsStep) {
  const std::vector<std::string> allFive{"SkillButton", "ScoutButton", "CraftButton", "BookButton", "ShopButton"};
  struct Case {
    int point, stateBefore, stateAfter;
    std::vector<std::size_t> started;
    std::vector<int> opened;
    std::vector<std::string> marked;
    bool tutorialHunt;
  };
  const Case cases[] = {
      {0, 0, 0, {10}, {}, {}, true},  // the training hunt, from the map's card 10
      {1, 1, 2, {}, {11}, {"BoardButton", "EquipButton"}, false},
      {2, 13, 123, {}, {11}, allFive, false},
      {3, -1, -1, {}, {3}, {}, false},
      {4, -1, -1, {}, {3}, {}, false},
      {5, 7, 7, {}, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    Progression p;
    FakeHome& home = p.home();
    home.tutorialState = c.stateBefore;
    p.manager.determineStoryProgression(home);  // the home start hands the screen over
    home.opened.clear();
    home.asked.clear();
    p.manager.storyPoint = c.point;
    p.flags.buttonClicked = 11;
    p.flags.turnOffUiTutorial = true;
    p.manager.storyNext();
    EXPECT_EQ(home.tutorialState, c.stateAfter);
    EXPECT_EQ(home.started, c.started);
    EXPECT_EQ(home.opened, c.opened);
    EXPECT_EQ(home.asked, c.marked);
    EXPECT_EQ(p.flags.tutorialInprogress, c.tutorialHunt);
    if (c.point == 1) {
      EXPECT_EQ(p.flags.buttonClicked, -1);
      EXPECT_FALSE(p.flags.turnOffUiTutorial);
    }
    if (c.point == 2) {
      EXPECT_EQ(home.skillsEquipped, (std::vector<int>{10}));
      EXPECT_EQ(home.skillsOwned, (std::vector<int>{10, 10011, 10012, 10013, 10014, 10015}));
    }
  }
}

// Each hub tutorial writes its mark when its signal comes; the watcher marks the board once all
// five stage-3 marks are there.
TEST(Progression, HubTutorialsWriteTheirMarksInTheOrderTheirSignalsComeAndTheWatcherWaitsForAllFive) {
  Progression p;
  FakeHome& home = p.home();
  home.tutorialState = 123;
  home.skillsEquipped = {10};
  p.manager.determineStoryProgression(home);
  auto signal = [&](int value) {
    p.flags.buttonClicked = value;
    p.engine.runFrames(2);
  };
  signal(3);  // the skills menu opens: its lesson waits for a second equipped skill
  EXPECT_EQ(home.tutorialState, 123);
  home.skillsEquipped.push_back(10011);
  p.engine.runFrames(2);
  EXPECT_EQ(home.tutorialState, 3123);
  signal(6);
  signal(16);  // a scouting type chosen
  EXPECT_EQ(home.tutorialState, 43123);
  signal(5);
  signal(15);  // the shop shows its items
  EXPECT_EQ(home.tutorialState, 743123);
  // Home again: the lessons still due are not started twice, nor are the done ones again.
  p.manager.determineStoryProgression(home);
  signal(16);
  EXPECT_EQ(home.tutorialState, 743123);
  home.asked.clear();
  signal(4);
  signal(14);  // the crafting list switched
  EXPECT_EQ(home.tutorialState, 5743123);
  EXPECT_TRUE(home.asked.empty());  // seven characters: the watcher still waits
  signal(9);
  signal(19);  // a book entry opened
  EXPECT_EQ(home.tutorialState, 65743123);
  EXPECT_EQ(home.asked, (std::vector<std::string>{"BoardButton"}));
}

TEST(Progression, TheEquipmentLessonWaitsForTheBagAndAnEquippedItemAndMarksStageTwoOnly) {
  for (int state : {2, 13}) {
    SCOPED_TRACE(state);
    Progression p;
    FakeHome& home = p.home();
    home.tutorialState = 1;
    p.manager.determineStoryProgression(home);
    p.manager.storyNext();  // point 1: stage 2 and the equipment lesson
    ASSERT_EQ(home.tutorialState, 2);
    home.tutorialState = state;  // a story hunt may have moved the stage on meanwhile
    for (int signal : {1, 41, 31}) {
      p.flags.buttonClicked = signal;
      p.engine.runFrames(2);
    }
    EXPECT_EQ(home.tutorialState, state);  // 41 came before 31: still waiting for the item
    p.flags.buttonClicked = 41;
    p.engine.runFrames(2);
    EXPECT_EQ(home.tutorialState, state == 2 ? 52 : 13);
  }
}

// The three indicator labels grow in with messages 22-24 for two seconds, stay, shrink away for
// two seconds and go; with no stay they go straight from growing to shrinking.
TEST(Progression, TheIndicatorLabelsGrowInWithTheirMessagesStayAndShrinkAway) {
  for (float stay : {3.0f, 0.0f}) {
    SCOPED_TRACE(stay);
    EngineConfig config;
    config.assetRoot = TF_ASSET_DIR;
    Engine engine(config);
    LanguageManger& language = engine.scene().createGameObject("Language").addComponent<LanguageManger>();
    language.setLanguage(1);
    auto& manager = engine.scene().createGameObject("Progression").addComponent<progressionManager>();
    std::vector<GameObject*> labels;
    for (int i = 0; i < 3; ++i) {
      GameObject& label = engine.scene().createGameObject("Indicator" + std::to_string(i));
      engine.scene().createGameObject("Text", &label).addComponent<Text>();
      label.setActive(false);
      manager.UiIndicator.emplace_back(&label.transform());
      labels.push_back(&label);
    }
    GameObject& expected = engine.scene().createGameObject("Expected");
    Text& expectedText = expected.addComponent<Text>();
    auto scale = [&](int i) { return labels[static_cast<std::size_t>(i)]->transform().localScale().x; };

    manager.playerUIAppear(stay);
    engine.runFrames(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(labels[static_cast<std::size_t>(i)]->activeSelf());
      EXPECT_LT(scale(i), 0.1f);
      language.setTutorialText(expected, 22 + i);
      EXPECT_EQ(labels[static_cast<std::size_t>(i)]->child(0)->getComponent<Text>()->text(), expectedText.text());
    }
    engine.runFrames(30);  // half a second: on the way
    EXPECT_GT(scale(0), 0.3f);
    EXPECT_LT(scale(0), 0.95f);
    engine.runFrames(90);  // two seconds: grown
    EXPECT_GT(scale(0), 0.95f);
    if (stay > 0) {
      engine.runFrames(150);  // well into the stay: still whole
      EXPECT_GT(scale(2), 0.95f);
      EXPECT_TRUE(labels[2]->activeSelf());
      engine.runFrames(30);
    }
    engine.runFrames(60);  // shrinking
    EXPECT_LT(scale(1), 0.7f);
    EXPECT_TRUE(labels[1]->activeSelf());
    engine.runFrames(70);
    for (GameObject* label : labels) EXPECT_FALSE(label->activeSelf());
  }
}

}  // namespace
}  // namespace tf::test
