// The hunt board and the hunt info carousel, tapped and dragged: the story list the progression
// deals and the daily list renewed against the player's clock, taking a hunt from either, the
// carousel's recycling of boxes, a hunt file's packed header, and starting a hunt alone.
#include "tests/game/hub/HubPhone.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/boardUi.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const DateTime kNow = *DateTime::fromParts(2026, 12, 21, 10, 0, 0);

std::string text(HubPhone& phone, const std::string& path) { return phone.at(path).getComponent<Text>()->text(); }
bool shown(HubPhone& phone, const std::string& path) { return phone.at(path).activeSelf(); }
Huntinfo& info(HubPhone& phone, const std::string& path) { return *phone.at(path).getComponent<Huntinfo>(); }
boardUi& board(HubPhone& phone) { return *phone.at("Board").getComponent<boardUi>(); }
std::string errors(const log::LogCapture& capture) {
  std::string all;
  for (const log::Entry& e : capture.entries())
    if (e.level == log::Level::Error) all += e.text + "\n";
  return all;
}
int codeOf(const Huntinfo& i) { return i.mapIndex + 10 * i.loacalHuntIndex; }

// The hunt codes of the board's boxes that are on, -1 for a box that is off.
std::vector<int> boxes(HubPhone& phone) {
  std::vector<int> codes;
  for (int b = 0; b < 3; ++b) {
    const std::string box = "Board/Hunt" + std::to_string(b);
    codes.push_back(shown(phone, box) ? codeOf(info(phone, box)) : -1);
  }
  return codes;
}

std::string marksShown(HubPhone& phone, const std::string& marks) {
  std::string on;
  for (std::size_t i = 0; i < phone.at(marks).childCount(); ++i)
    on += phone.at(marks).child(i)->activeSelf() ? '1' : '0';
  return on;
}

void openBoard(HubPhone& phone) {
  phone.tap("BoardButton");
  phone.settle();
}

void chooseList(HubPhone& phone, const std::string& button) {
  phone.tap("Board/" + button);
  phone.settle();
}

// A finger drags the carousel vertically by `units` of the boxes' own space (canvas units).
void dragCarousel(HubPhone& phone, float units) {
  const float pixels = units * phone.at("HuntInfo").getComponent<RectTransform>()->canvas()->scaleFactor();
  const Vec2 p = phone.at("HuntInfo/Box1").getComponent<RectTransform>()->screenRect().center();
  phone.touches({touch(0, 0, TouchPhase::Began, p), touch(0.04, 0, TouchPhase::Moved, p + Vec2{0, pixels / 2}),
                 touch(0.08, 0, TouchPhase::Moved, p + Vec2{0, pixels}),
                 touch(0.12, 0, TouchPhase::Ended, p + Vec2{0, pixels})});
  phone.engine.runFrames(12);
}

void openMap(HubPhone& phone, const std::string& marker) {
  phone.tap("MapButton");
  phone.settle();
  phone.tap("Map/" + marker);
  phone.settle();
}

TEST(HubBoard, OpeningTheBoardDealsTheStoryHuntsOfTheStage) {
  HubPhone phone("story", [](PlayerData& d) { d.tutorialState = 2; });
  ASSERT_TRUE(phone.boot());
  openBoard(phone);
  EXPECT_EQ(boxes(phone), (std::vector<int>{11, 21, 51}));
  EXPECT_EQ(board(phone).tribueHuntsIndex, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(board(phone).inDaily);
  EXPECT_NEAR(phone.at("Board/Story").transform().localScale().x, boardUi::kShownScale, 1e-5);
  EXPECT_NEAR(phone.at("Board/Daily").transform().localScale().x, boardUi::kOtherScale, 1e-5);
  EXPECT_EQ(text(phone, "Board/Hunt0/Name"), "A Hunter's First Job");
  EXPECT_EQ(text(phone, "Board/Hunt1/Name"), "Sap on the Path");
  EXPECT_EQ(text(phone, "Board/Hunt0/Target0/Count"), "4");
  EXPECT_FALSE(shown(phone, "Board/Hunt0/Target1"));
  EXPECT_EQ(marksShown(phone, "Board/Hunt0/Difficulty"), "100000");
  EXPECT_TRUE(phone.at("Board/Hunt0/Picture").getComponent<Image>()->sprite());
  EXPECT_EQ(phone.player()->tutorialState, 2);
}

TEST(HubBoard, TheStoryMarksTheButtonsItPointsAtWhenTheHubComesUp) {
  const char* const buttons[] = {"MapButton",  "EquipButton", "SkillButton", "CraftButton",
                                 "ShopButton", "ScoutButton", "BoardButton", "BookButton"};
  const std::pair<int, std::string> cases[] = {
      {2, "EquipButton BoardButton"},  // stage 2: the board and the equipment tutorial
      {123, "SkillButton CraftButton ShopButton ScoutButton BookButton"},  // stage 3: the five hub tutorials
      {-1, ""}};
  for (const auto& [state, expected] : cases) {
    SCOPED_TRACE(state);
    HubPhone phone("story-marks", [&](PlayerData& d) { d.tutorialState = state; });
    ASSERT_TRUE(phone.boot());
    std::string marked;
    for (const char* b : buttons)
      if (phone.at(b).childCount() > 2) marked += (marked.empty() ? "" : " ") + std::string(b);
    EXPECT_EQ(marked, expected);
    EXPECT_EQ(phone.menus().MenuMode, -1);
  }
}

TEST(HubBoard, TheStoryOfferFollowsTheMarksAndTheStages) {
  struct Case {
    int state;
    std::vector<int> shown;
    int stateAfter;
  };
  const Case cases[] = {
      {12, {21, 51, -1}, 12},              // story hunt 1 done: the other two, the third box off
      {1232, {81, 91, 71}, 3},             // stage 2 done: stage 3 begins, marks cleared; three of its four shown
      {1, {11, 21, 51}, 2},                // the in-hunt tutorial done: stage 2
      {1239, {-1, -1, -1}, 0},             // the last stage done: random story hunts (below)
      {0, {-1, -1, -1}, 0},                // before the in-hunt tutorial the board deals nothing
      {-1011021, {11, 21, -1}, -1011021},  // two random story hunts still open, codes below 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    HubPhone phone("offer", [&](PlayerData& d) { d.tutorialState = c.state; });
    ASSERT_TRUE(phone.boot());
    phone.player()->tutorialState = c.state;  // whatever the start made of it
    openBoard(phone);
    const int after = phone.player()->tutorialState;
    if (c.state != 1239) {
      EXPECT_EQ(boxes(phone), c.shown);
      EXPECT_EQ(after, c.stateAfter);
      continue;
    }
    // "-1" and three 3-digit hunt codes, which the boxes show in order.
    const std::string s = std::to_string(after);
    ASSERT_EQ(s.size(), 11u) << s;
    EXPECT_EQ(s.substr(0, 2), "-1");
    const std::vector<int> shown = boxes(phone);
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(shown[b], std::stoi(s.substr(2 + 3 * b, 3)));
      EXPECT_GE(shown[b] % 10, 1);
      EXPECT_LE(shown[b] % 10, 7);
    }
    EXPECT_EQ(board(phone).tribueHuntsIndex, (std::vector<int>{1, 2, 3}));
  }
}

TEST(HubBoard, TakingAStoryHuntRecordsItsNumberAndLeavesTheDailySlotsAlone) {
  HubPhone phone("take-story", [](PlayerData& d) {
    d.tutorialState = 2;
    d.dailyHunts = {"-1|" + kNow.addDays(-1).toString(), "123|" + kNow.addDays(1).toString(),
                    "-1|" + kNow.addDays(1).toString()};
  });
  ASSERT_TRUE(phone.boot());
  phone.player()->currentTime = kNow;
  openBoard(phone);
  chooseList(phone, "Daily");
  const std::vector<PlayerState::Text> daily = phone.player()->DailyHunt;
  phone.tap("BoardButton");  // closed in the daily list
  phone.settle();
  openBoard(phone);
  EXPECT_FALSE(board(phone).inDaily);
  EXPECT_EQ(boxes(phone), (std::vector<int>{11, 21, 51}));
  phone.tap("Board/Hunt2/Take");
  EXPECT_EQ(progressionManager::shared(phone.engine).tribueHuntIndex, 3);
  EXPECT_EQ(phone.player()->map1AvaHunt, (std::vector<int>{5}));
  EXPECT_EQ(phone.player()->DailyHunt, daily);
  // The stamp pops up over the taken box and goes again.
  EXPECT_TRUE(shown(phone, "Board/Marked"));
  phone.settle();
  EXPECT_FALSE(shown(phone, "Board/Marked"));
}

TEST(HubBoard, DailySlotsRenewOnlyWhenDueAgainstAKnownTime) {
  const std::string past = kNow.addDays(-1).toString(), future = kNow.addDays(1).toString();
  auto profile = [&](PlayerData& d) { d.dailyHunts = {"-1|" + past, "123|" + future, "-1|" + future}; };
  {
    SCOPED_TRACE("clock set");
    HubPhone phone("daily", profile);
    ASSERT_TRUE(phone.boot());
    phone.player()->currentTime = kNow;
    openBoard(phone);
    chooseList(phone, "Daily");
    EXPECT_TRUE(board(phone).inDaily);
    EXPECT_NEAR(phone.at("Board/Daily").transform().localScale().x, boardUi::kShownScale, 1e-3);
    EXPECT_NEAR(phone.at("Board/Story").transform().localScale().x, boardUi::kOtherScale, 1e-3);
    EXPECT_EQ(phone.x("Board/Hunt0"), 0);
    const std::vector<int> shownCodes = boxes(phone);
    const std::vector<int>& codes = board(phone).dailyAvaiableHunt;
    ASSERT_EQ(codes.size(), 3u);
    // The past slot got a new hunt, due a day from now; the others kept theirs.
    const int drawn = codes[0], map = drawn % 10, hunt = drawn / 10;
    ASSERT_GE(map, 1);
    ASSERT_LE(map, 7);
    EXPECT_GE(hunt, 1);
    EXPECT_LT(hunt, boardUi::kDailyHuntBound[static_cast<std::size_t>(map - 1)]);
    EXPECT_EQ(shownCodes, (std::vector<int>{drawn, 123, -1}));
    EXPECT_EQ(phone.player()->DailyHunt,
              (std::vector<PlayerState::Text>{std::to_string(drawn) + "|" + kNow.addDays(1).toString(), "123|" + future,
                                              "-1|" + future}));
    // Taking the daily hunt uses the slot up until it renews; it is on map 3 now.
    phone.tap("Board/Hunt1/Take");
    EXPECT_EQ(phone.player()->DailyHunt[1], "-1|" + future);
    EXPECT_EQ(phone.player()->map3AvaHunt, (std::vector<int>{12}));
    EXPECT_EQ(progressionManager::shared(phone.engine).tribueHuntIndex, 0);
    // Back to the story list and to the daily one again: the slots keep their codes.
    chooseList(phone, "Story");
    chooseList(phone, "Daily");
    EXPECT_EQ(boxes(phone), (std::vector<int>{drawn, -1, -1}));
  }
  {
    SCOPED_TRACE("no time from the backend yet");
    HubPhone phone("daily-no-clock", profile);
    ASSERT_TRUE(phone.boot());
    ASSERT_EQ(phone.player()->currentTime, DateTime::minValue());
    openBoard(phone);
    chooseList(phone, "Daily");
    EXPECT_EQ(boxes(phone), (std::vector<int>{-1, 123, -1}));
    EXPECT_EQ(phone.player()->DailyHunt[0], "-1|" + past);
  }
}

TEST(HubBoard, SwitchingListsRebuildsTheStoryListFromTheProgression) {
  HubPhone phone("switch", [](PlayerData& d) { d.tutorialState = 2; });
  ASSERT_TRUE(phone.boot());
  openBoard(phone);
  EXPECT_EQ(boxes(phone), (std::vector<int>{11, 21, 51}));
  phone.player()->tutorialState = 12;  // story hunt 1 won meanwhile
  chooseList(phone, "Daily");
  // A second switch while the first still moves the boxes stops it and runs alone.
  phone.tap("Board/Story");
  phone.engine.runFrames(10);
  phone.tap("Board/Daily");
  phone.tap("Board/Story");
  phone.settle();
  EXPECT_FALSE(board(phone).inDaily);
  EXPECT_EQ(boxes(phone), (std::vector<int>{21, 51, -1}));
  for (int b = 0; b < 3; ++b) EXPECT_EQ(phone.x("Board/Hunt" + std::to_string(b)), 0) << b;
}

TEST(HubHuntInfo, AHeaderPacksTheCountsAroundZerosAndADifficultyAboveFiveShowsOneMark) {
  const std::pair<int, std::vector<int>> counts[] = {{205, {2, 5}}, {102, {1, 2}}, {31, {31}}, {1020, {1, 2}}, {0, {}}};
  for (const auto& [yPos, expected] : counts) {
    Huntinfo decoded;
    uiHuntInfoPanel::parseMonsterNumber(yPos, decoded);
    EXPECT_EQ(decoded.mCount, expected) << yPos;
  }
  HubPhone phone("header", [](PlayerData& d) { d.map4AvaHunt = {26}; });
  ASSERT_TRUE(phone.boot());
  openMap(phone, "M4");
  EXPECT_EQ(text(phone, "HuntInfo/Box0/Name"), "Twin Trouble");
  EXPECT_EQ(text(phone, "HuntInfo/Box0/Target0/Count"), "2");
  EXPECT_EQ(text(phone, "HuntInfo/Box0/Target1/Count"), "5");
  EXPECT_FALSE(shown(phone, "HuntInfo/Box0/Target2"));
  EXPECT_EQ(info(phone, "HuntInfo/Box0").difficulty, 7);
  EXPECT_EQ(marksShown(phone, "HuntInfo/Box0/Difficulty"), "000001");
}

TEST(HubHuntInfo, ACarouselOfTwoStandsStillAndOneOfFourScrolls) {
  {
    HubPhone phone("two", [](PlayerData& d) { d.map4AvaHunt = {3, 7}; });
    ASSERT_TRUE(phone.boot());
    openMap(phone, "M4");
    EXPECT_EQ(text(phone, "HuntInfo/Count"), "2");
    for (int b = 0; b < 5; ++b) EXPECT_EQ(shown(phone, "HuntInfo/Box" + std::to_string(b)), b < 2) << b;
    const float y = phone.at("HuntInfo/Box0").transform().localPosition().y;
    dragCarousel(phone, -3);
    EXPECT_EQ(phone.at("HuntInfo/Box0").transform().localPosition().y, y);
  }
  HubPhone phone("four", [](PlayerData& d) { d.map4AvaHunt = {5, 8, 9, 12}; });
  ASSERT_TRUE(phone.boot());
  openMap(phone, "M4");
  const uiHuntInfoPanel& panel = *phone.hub().huntInfoPanelScrip;
  EXPECT_EQ(text(phone, "HuntInfo/Count"), "4");
  EXPECT_TRUE(panel.canMove);
  for (int b = 0; b < 5; ++b) EXPECT_TRUE(shown(phone, "HuntInfo/Box" + std::to_string(b))) << b;
  // Top to bottom: box 4, 0, 1, 2, 3 read 12, 5, 8, 9, 12.
  EXPECT_EQ(panel.boxStatus, (std::array<int, 5>{5, 8, 9, 12, 12}));
  EXPECT_EQ(text(phone, "HuntInfo/Box4/Name"), text(phone, "HuntInfo/Box3/Name"));

  // Down by 100 units: box 3, the lowest, passes its home place by more than a unit and comes
  // back a spacing above box 4 with the hunt before 12.
  const float top = phone.at("HuntInfo/Box4").transform().localPosition().y, spacing = panel.boxSpacing();
  ASSERT_GT(spacing, 0);
  ASSERT_LT(100, spacing);  // so that only box 3 passes
  dragCarousel(phone, -100);
  EXPECT_NEAR(phone.at("HuntInfo/Box4").transform().localPosition().y, top - 100, 0.5);
  EXPECT_NEAR(phone.at("HuntInfo/Box3").transform().localPosition().y, top - 100 + spacing, 0.5);
  EXPECT_EQ(panel.boxStatus[3], 9);
  EXPECT_EQ(info(phone, "HuntInfo/Box3").loacalHuntIndex, 9);
  EXPECT_EQ(text(phone, "HuntInfo/Box3/Name"), text(phone, "HuntInfo/Box2/Name"));

  // Up by 60: box 3, now above the highest home place, goes back below box 2 with the hunt after 9.
  dragCarousel(phone, 60);
  EXPECT_NEAR(phone.at("HuntInfo/Box3").transform().localPosition().y,
              phone.at("HuntInfo/Box2").transform().localPosition().y - spacing, 0.5);
  EXPECT_EQ(panel.boxStatus[3], 12);
}

TEST(HubHuntInfo, TheWheelScrollsTheCarouselUpAsAFingerDraggingUpWould) {
  auto moved = [](const std::string& name, bool wheel) {
    HubPhone phone(name, [](PlayerData& d) { d.map4AvaHunt = {5, 8, 9, 12}; });
    EXPECT_TRUE(phone.boot());
    openMap(phone, "M4");
    const float before = phone.at("HuntInfo/Box1").transform().localPosition().y;
    const Vec2 p = phone.at("HuntInfo/Box1").getComponent<RectTransform>()->screenRect().center();
    if (wheel)
      phone.fingers->turnWheel({p, {-30, 30}});  // a turn down, as the mouse reports it
    else
      dragCarousel(phone, 30 / phone.at("HuntInfo").getComponent<RectTransform>()->canvas()->scaleFactor());
    phone.engine.runFrames(12);
    return phone.at("HuntInfo/Box1").transform().localPosition().y - before;
  };
  const float byWheel = moved("wheel-info", true), byFinger = moved("wheel-info-finger", false);
  EXPECT_GT(byFinger, 0);
  EXPECT_NEAR(byWheel, byFinger, 0.5);
}

TEST(HubHuntInfo, StartingAHuntAloneFromItsBoxBeginsTheHuntAndUsesItUp) {
  HubPhone phone("alone", [](PlayerData& d) { d.map1AvaHunt = {1, 4}; });
  ASSERT_TRUE(phone.boot());
  openMap(phone, "M1");
  log::LogCapture capture;
  phone.tap("HuntInfo/Box0/Alone");
  EXPECT_TRUE(phone.hub().gameStart);
  EXPECT_EQ(phone.player()->readyStatus, 101);  // map 1, hunt 1
  EXPECT_EQ(phone.player()->map1AvaHunt, (std::vector<int>{4}));
  ASSERT_TRUE(phone.engine.runUntil([&] { return !phone.ui->curtain().home && phone.environment->state; }, 900));
  EXPECT_TRUE(phone.engine.runUntil([&] { return !phone.enemies->enemeies.empty(); }, 300));
  EXPECT_EQ(errors(capture), "");
}

TEST(HubHuntInfo, AHuntWhoseMonstersHaveNoTemplateYetIsRefused) {
  HubPhone phone("unplayable", [](PlayerData& d) { d.map1AvaHunt = {5}; });  // a mid-size monster
  ASSERT_TRUE(phone.boot());
  openMap(phone, "M1");
  log::LogCapture capture;
  phone.tap("HuntInfo/Box0/Alone");
  EXPECT_TRUE(
      capture.contains("hunt 1:5 cannot be played yet; these monsters have no template: Monsters/Mid/Briarhog"));
  const HubAudio& audio = phone.hub().audio();
  EXPECT_EQ(audio.UIsoundSource->clip(), audio.UISounds[HubAudio::kErrorSound]);
  EXPECT_FALSE(phone.hub().gameStart);
  EXPECT_EQ(phone.player()->readyStatus, 0);
  EXPECT_EQ(phone.player()->map1AvaHunt, (std::vector<int>{5}));
  EXPECT_TRUE(phone.ui->curtain().home);
}

TEST(HubHuntInfo, TheStartedHuntCarriesItsOwnStoryNumber) {
  struct Case {
    const char* start;  // the hunt info box started, after story hunts 1 (11) and 2 (21) were taken
    int storyNumber;
  };
  const Case cases[] = {{"HuntInfo/Box0", 0}, {"HuntInfo/Box1", 1}, {"HuntInfo/Box2", 2}};  // hunts 3, 1, 2
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    HubPhone phone("story-start", [](PlayerData& d) {
      d.tutorialState = 2;
      d.map1AvaHunt = {3};  // a hunt of the map that is no story hunt
    });
    ASSERT_TRUE(phone.boot());
    openBoard(phone);
    phone.tap("Board/Hunt0/Take");
    phone.tap("Board/Hunt1/Take");
    EXPECT_EQ(progressionManager::shared(phone.engine).tribueHuntIndex, 2);  // the last one taken
    phone.tap("BoardButton");
    phone.settle();
    openMap(phone, "M1");
    ASSERT_EQ(phone.hub().huntInfoPanelScrip->boxStatus, (std::array<int, 5>{3, 1, 2, 3, 2}));
    phone.tap(c.start + std::string("/Alone"));
    ASSERT_TRUE(phone.hub().gameStart);
    EXPECT_EQ(progressionManager::shared(phone.engine).tribueHuntIndex, c.storyNumber);
  }
}

TEST(HubHuntInfo, WithAnotherPlayerInTheGameStartAloneDoesNothing) {
  HubPhone phone("alone-two", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  ASSERT_TRUE(phone.boot());
  phone.ui->coPlayers.push_back(phone.ui->coPlayers.front());  // a second player joined
  openMap(phone, "M1");
  phone.tap("HuntInfo/Box0/Alone");
  EXPECT_FALSE(phone.hub().gameStart);
  EXPECT_EQ(phone.player()->readyStatus, 0);
  EXPECT_EQ(phone.player()->map1AvaHunt, (std::vector<int>{1}));
}

}  // namespace
}  // namespace tf::test
