// The hunt info notice: a map marker shows the hunts taken on that map, scouting shows the
// hunts it found; and the refusal shake of the hub's controls.
#include "tests/game/hub/HubPhone.h"

#include "game/hub/Huntinfo.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Checks the hunt notice by comparing what the panel component holds with what the scene shows.
// The notice is opened either by taps on the map or by calling the hub directly, and its five
// boxes are then read through helpers that look them up by scene path. A box carries a map and a
// hunt, which come from the tapped marker or are split out of a scouted code. The last two tests
// need no notice: one calls the static mark function on a bare engine, the other steps the shake
// routine frame by frame.
Huntinfo& box(HubPhone& phone, int b) { return *phone.at("HuntInfo/Box" + std::to_string(b)).getComponent<Huntinfo>(); }
std::string text(HubPhone& phone, const std::string& path) { return phone.at(path).getComponent<Text>()->text(); }
bool shown(HubPhone& phone, const std::string& path) { return phone.at(path).activeSelf(); }

TEST(HubHuntInfo, AMapMarkerShowsTheHuntsTakenOnItsMap) {
  HubPhone phone("map-info", [](PlayerData& d) { d.map5AvaHunt = {3, 1}; });
  ASSERT_TRUE(phone.boot());
  phone.tap("MapButton");
  phone.settle();
  phone.tap("Map/M6");  // map 5's marker
  // Read before settling: the mode changes with the tap, while the panel's position is checked
  // once it has come to rest.
  EXPECT_EQ(phone.menus().noticeMode, 1);
  phone.settle();
  EXPECT_TRUE(shown(phone, "HuntInfo"));
  EXPECT_EQ(phone.x("HuntInfo"), 0);
  const uiHuntInfoPanel& panel = *phone.hub().huntInfoPanelScrip;
  EXPECT_TRUE(panel.mapMode);
  EXPECT_EQ(panel.currentMap, 5);
  EXPECT_FALSE(panel.canMove);
  EXPECT_EQ(text(phone, "HuntInfo/Count"), "2");
  // Entry b of the list in box b, the last box showing the last entry.
  EXPECT_EQ(panel.boxStatus, (std::array<int, 5>{3, 1, 3, 1, 1}));
  // boxStatus still holds codes for boxes 2 to 4 (3, 1, 1) although the list has two hunts, so a
  // box's active state, not its code, tells whether it stands for a hunt.
  for (int b = 0; b < 5; ++b) EXPECT_EQ(shown(phone, "HuntInfo/Box" + std::to_string(b)), b < 2) << b;
  EXPECT_EQ(box(phone, 0).mapIndex, 5);
  EXPECT_EQ(box(phone, 0).loacalHuntIndex, 3);
  EXPECT_EQ(box(phone, 1).loacalHuntIndex, 1);
  EXPECT_EQ(text(phone, "HuntInfo/Box0/Name"), "Trouble at Orchid Basin");
  EXPECT_EQ(text(phone, "HuntInfo/Box1/Name"), "Pest Control at Thunder Falls");
  // Two targets of three each; the third slot is hidden.
  EXPECT_EQ(text(phone, "HuntInfo/Box0/Target0/Count"), "3");
  EXPECT_EQ(text(phone, "HuntInfo/Box0/Target1/Count"), "3");
  EXPECT_FALSE(shown(phone, "HuntInfo/Box0/Target2"));
  // A hunt already taken can be started alone but not taken again; a scouted one offers the
  // reverse.
  EXPECT_TRUE(shown(phone, "HuntInfo/Box0/Alone"));
  EXPECT_FALSE(shown(phone, "HuntInfo/Box0/Take"));
  EXPECT_FALSE(shown(phone, "HuntInfo/NoHunt"));
}

TEST(HubHuntInfo, AMapWithNoTakenHuntsShowsTheEmptyMarkAndNoBoxes) {
  HubPhone phone("map-empty");
  ASSERT_TRUE(phone.boot());
  // No frames are run after this call, so the empty mark, the boxes and the count must all be set
  // within it.
  phone.hub().seeMapHuntInfo(1);
  EXPECT_TRUE(shown(phone, "HuntInfo/NoHunt"));
  for (int b = 0; b < 5; ++b) EXPECT_FALSE(shown(phone, "HuntInfo/Box" + std::to_string(b))) << b;
  EXPECT_EQ(text(phone, "HuntInfo/Count"), "0");
}

TEST(HubHuntInfo, ScoutingResultsAreReadFromTheirHuntCodes) {
  HubPhone phone("scouted");
  ASSERT_TRUE(phone.boot());
  phone.hub().seeScoutFoundHunts({35, 12, 53, 21});  // map in the last digit
  EXPECT_EQ(phone.menus().noticeMode, 1);
  const uiHuntInfoPanel& panel = *phone.hub().huntInfoPanelScrip;
  EXPECT_FALSE(panel.mapMode);
  EXPECT_TRUE(panel.canMove);
  // Four codes for five boxes: box 4 repeats the last one, 21, and unlike the map's spare boxes it
  // stays visible.
  EXPECT_EQ(panel.boxStatus, (std::array<int, 5>{35, 12, 53, 21, 21}));
  struct Expected {
    int map, hunt;
  };
  // The last digit is the map and the digits before it the hunt: 53 gives map 3, hunt 5.
  const Expected boxes[] = {{5, 3}, {2, 1}, {3, 5}, {1, 2}, {1, 2}};
  for (int b = 0; b < 5; ++b) {
    SCOPED_TRACE(b);
    EXPECT_TRUE(shown(phone, "HuntInfo/Box" + std::to_string(b)));
    EXPECT_EQ(box(phone, b).mapIndex, boxes[b].map);
    EXPECT_EQ(box(phone, b).loacalHuntIndex, boxes[b].hunt);
  }
  EXPECT_EQ(text(phone, "HuntInfo/Box2/Name"), "Big Trouble at Sunken Grove");
  EXPECT_TRUE(shown(phone, "HuntInfo/Box0/Take"));
  EXPECT_FALSE(shown(phone, "HuntInfo/Box0/Alone"));
  EXPECT_FALSE(shown(phone, "HuntInfo/Box0/Lobby"));
}

TEST(HubHuntInfo, DifficultyMarksCountUpToFiveAndOneMarkStandsForMore) {
  Engine engine;
  GameObject& marks = engine.scene().createGameObject("Difficulty");
  for (int i = 0; i < 6; ++i) engine.scene().createGameObject("Mark", &marks);
  const std::pair<int, std::string> cases[] = {{0, "000000"}, {3, "111000"}, {5, "111110"}, {7, "000001"}};
  for (const auto& [difficulty, shownMarks] : cases) {
    // The same six marks serve all the cases, so a call must also switch marks off: going from 5
    // to 7 clears the first five and lights the sixth.
    uiHuntInfoPanel::setDifficulty(marks.transform(), difficulty);
    std::string on;
    for (std::size_t i = 0; i < 6; ++i) on += marks.child(i)->activeSelf() ? '1' : '0';
    EXPECT_EQ(on, shownMarks) << difficulty;
  }
}

TEST(HubShake, TheShakenControlsJitterHarderAsItGoesOnAndStandBackInPlace) {
  HubPhone phone("shake");
  ASSERT_TRUE(phone.boot());
  Transform& host = phone.at("LobbyButton").transform();
  Transform& ready = phone.at("ShopButton").transform();
  const Vec3 hostPlace = host.localPosition(), readyPlace = ready.localPosition();
  phone.hub().startRoutine(phone.hub().shake2({&host, &ready}, 0.5f));
  const float dt = phone.engine.config().frameTime;
  // early sums frames 1 to 14 and late frames 15 to 29.
  float early = 0, late = 0;
  for (int frame = 1; frame < 30; ++frame) {
    phone.engine.frame();
    const float away = (host.localPosition() - hostPlace).length();
    // The allowed distance grows with time: at a frame time of 1/60 s, frame 6 may stray 6 / 60 *
    // 10 = 1 unit. The small addition absorbs rounding.
    EXPECT_LE(away, frame * dt * 10 + 1e-3f) << frame;
    EXPECT_LE((ready.localPosition() - readyPlace).length(), frame * dt * 10 + 1e-3f) << frame;
    (frame < 15 ? early : late) += away;
  }
  EXPECT_GT(early, 0);
  EXPECT_GT(late, early);
  phone.engine.runFrames(5);
  // Exact equality: the routine has to put the saved position back, since undoing the jitter by
  // sums would leave rounding behind.
  EXPECT_EQ(host.localPosition(), hostPlace);
  EXPECT_EQ(ready.localPosition(), readyPlace);
}

}  // namespace
}  // namespace tf::test
