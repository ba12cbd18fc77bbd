// Hunts taken in the hub: recorded once on their map, with attention markers on the map button
// and on the map's marker, which the marked controls take away when pressed.
#include "tests/game/hub/HubPhone.h"

#include "game/hub/AvailableHunts.h"
#include "game/hub/Huntinfo.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const char* const kMarkers[] = {"M1", "M2", "M3", "M4", "M5", "M6", "M7"};

std::size_t markersOn(HubPhone& phone, const std::string& path) { return phone.at(path).childCount(); }

TEST(HubMarkers, AMapFiveHuntTakenTwiceIsRecordedOnceAndMarksM6) {
  HubPhone phone("take");
  ASSERT_TRUE(phone.boot());
  phone.tap("BoardButton");
  phone.settle();
  // The board has put a map-5 hunt into its first box.
  Huntinfo& posted = *phone.at("Board/Hunt0").getComponent<Huntinfo>();
  posted.mapIndex = 5;
  posted.loacalHuntIndex = 3;
  phone.tap("Board/Hunt0/Take");
  phone.tap("Board/Hunt0/Take");
  EXPECT_EQ(phone.player()->map5AvaHunt, (std::vector<int>{3}));
  EXPECT_EQ(markersOn(phone, "MapButton"), 3u);  // its two children and one marker
  GameObject& marker = *phone.at("MapButton").child(2);
  EXPECT_EQ(marker.name(), "Attention");
  const Vec3 button = phone.at("MapButton").transform().position();
  EXPECT_EQ(marker.transform().position(), (button + Vec3{0.5f, 1.0f, 0}));
  for (const char* m : kMarkers) EXPECT_EQ(markersOn(phone, std::string("Map/") + m), m == std::string("M6")) << m;
}

TEST(HubMarkers, EachMapLightsItsOwnMarker) {
  struct Case {
    int map;
    const char* marker;  // none outside 1-7
  };
  const Case cases[] = {{1, "M1"}, {2, "M2"}, {3, "M3"},    {4, "M4"},   {5, "M6"},
                        {6, "M5"}, {7, "M7"}, {0, nullptr}, {8, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    HubPhone phone("map-markers");
    ASSERT_TRUE(phone.boot());
    Huntinfo& info = phone.engine.scene().createGameObject("Tile").addComponent<Huntinfo>();
    info.mapIndex = c.map;
    info.loacalHuntIndex = 12;
    phone.hub().MarkOnMap(info);
    EXPECT_EQ(markersOn(phone, "MapButton"), 3u);  // whatever the map
    for (const char* m : kMarkers)
      EXPECT_EQ(markersOn(phone, std::string("Map/") + m), c.marker && m == std::string(c.marker)) << m;
    PlayerState& p = *phone.player();
    for (const std::vector<int>* list : {&p.map1AvaHunt, &p.map2AvaHunt, &p.map3AvaHunt, &p.map4AvaHunt, &p.map5AvaHunt,
                                         &p.map6AvaHunt, &p.map7AvaHunt})
      EXPECT_EQ(list->size(), list == AvailableHunts::of(p, c.map) ? 1u : 0u);
  }
}

TEST(HubMarkers, PressingAMarkedControlTakesItsMarkerAway) {
  HubPhone phone("unmark");
  ASSERT_TRUE(phone.boot());
  Huntinfo& info = phone.engine.scene().createGameObject("Tile").addComponent<Huntinfo>();
  info.mapIndex = 5;
  info.loacalHuntIndex = 3;
  phone.hub().MarkOnMap(info);
  phone.tap("MapButton");
  EXPECT_EQ(markersOn(phone, "MapButton"), 2u);
  phone.settle();
  phone.tap("Map/M6");
  EXPECT_EQ(markersOn(phone, "Map/M6"), 0u);
  // A control with no marker keeps what it has.
  phone.tap("HuntInfo/Close");
  phone.settle();
  phone.tap("MapButton");
  EXPECT_EQ(markersOn(phone, "MapButton"), 2u);
}

}  // namespace
}  // namespace tf::test
