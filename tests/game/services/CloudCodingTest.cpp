// The seven user-data values a profile is kept as, written and read back.
#include "engine/log/LogCapture.h"
#include "game/data/ProfileDefaults.h"
#include "game/services/backendManager.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// The date passed is a fixed one, so two profiles built by separate calls do not differ by the
// moment they were made and can be compared whole.
PlayerData newProfile() { return ProfileDefaults::newProfile(DateTime::minValue()); }

TEST(CloudCoding, ANewProfileIsWrittenAsTheSevenValues) {
  auto data = backendManager::preparePlayerdata(newProfile());
  // The whole map is compared, so an extra key fails as surely as a wrong value. Empty collections
  // differ by key: "map" is written as an empty string, not left out.
  backendManager::UserData expected{
      {"equip", "A0-W0"},       {"own", "-A0-W0-I506"}, {"craft", "-I0-I1-I2-I6-I7-I8-I9-I10-I11-I12-I15"},
      {"material", "327-500-"}, {"bait", "3-1-"},       {"map", ""},
      {"tutorialState", "0"}};
  EXPECT_EQ(data, expected);
}

// Profile b starts from defaults, so what it shares with a afterwards must have come through the
// seven strings.
TEST(CloudCoding, AWrittenProfileReadsBackIntoAnotherWithEquippedItemsMovedToTheFront) {
  PlayerData a = newProfile();
  a.equipedArmor = 305;
  a.equipedWeapon = 1204;
  a.skillsEquipped = {10203, 30001};
  // The -1 is an empty slot ahead of two items. Writing skips it, giving "I506-I212", so its place
  // is lost: reading fills from the front and pads back to three slots, {506, 212, -1}.
  a.itemsEquipped = {-1, 506, 212};
  a.armorOWned = {0, 305};
  a.weaponOwned = {0, 1204, 7};
  a.skillsOwned = {10203, 30001, 20005};
  a.itemsOwned = {506, 212};
  a.craftableArmor = {4};
  a.craftableWpn = {4, 9};
  a.craftableItm = {0, 3};
  a.materialOwned = std::map<int, int>{{3, 12}, {327, 98765}, {40, 1}};
  a.baitOwned = std::map<int, int>{{1, 2}};
  a.map1AvaHunt = {0, 1, 2};
  a.map3AvaHunt = {5};
  a.map7AvaHunt = {11, 12};
  a.tutorialState = -4;

  auto data = backendManager::preparePlayerdata(a);
  EXPECT_EQ(data["equip"], "A305-W1204-S10203-S30001-I506-I212");
  EXPECT_EQ(data["map"], "-1M0-1M1-1M2-3M5-7M11-7M12");
  // Each pair is id then amount, each number followed by a dash. The ids come out ascending, 3,
  // 40, 327, because the map is ordered, whatever order they were listed in.
  EXPECT_EQ(data["material"], "3-12-40-1-327-98765-");
  EXPECT_EQ(data["tutorialState"], "-4");

  PlayerData b = newProfile();
  // Name and language are not among the seven values, so parsing must leave b's own settings
  // alone.
  b.playername = "kept";
  b.languageIndex = 3;
  backendManager::parseCloudData(b, data);
  PlayerData expected = a;
  expected.itemsEquipped = {506, 212, -1};
  expected.playername = "kept";
  expected.languageIndex = 3;
  EXPECT_EQ(b, expected);
}

TEST(CloudCoding, ReadingEdgeCases) {
  struct Case {
    const char* key;
    const char* value;
    std::function<void(const PlayerData&)> check;
  } cases[] = {
      {"equip", "A1-W2-I3-I4-I5-I6",
       [](const PlayerData& p) {
         // Three is only the least number of slots: a fourth item is kept, not cut off.
         EXPECT_EQ(p.itemsEquipped, (std::vector{3, 4, 5, 6}));
       }},
      {"equip", "A1-W2",
       [](const PlayerData& p) {
         EXPECT_EQ(p.itemsEquipped, (std::vector{-1, -1, -1}));
       }},
      {"equip", "A1-W2-X9--S5", [](const PlayerData& p) { EXPECT_EQ(p.skillsEquipped, (std::vector{5})); }},
      {"bait", "", [](const PlayerData& p) { EXPECT_EQ(p.baitOwned, (std::map<int, int>{})); }},
      {"map", "", [](const PlayerData& p) { EXPECT_TRUE(p.map1AvaHunt.empty()); }},
      {"map", "-2M4-8M1-xx-2M7",
       [](const PlayerData& p) {
         // The pieces "8M1" and "xx" are passed over without spoiling the value: 2M4 before them
         // and 2M7 after them both land in map 2.
         EXPECT_EQ(p.map2AvaHunt, (std::vector{4, 7}));
       }},
      {"tutorialState", "-12", [](const PlayerData& p) { EXPECT_EQ(p.tutorialState, -12); }},
  };
  for (const auto& c : cases) {
    PlayerData p = newProfile();
    // A hunt is already present, so the case with an empty "map" shows that reading clears the
    // list. With an empty list at the start it would pass even if nothing were read.
    p.map1AvaHunt = {9};
    auto data = backendManager::preparePlayerdata(p);
    data[c.key] = c.value;
    backendManager::parseCloudData(p, data);
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    c.check(p);
  }
}

// Each value is taken whole or not at all. In "-A1-W" the piece A1 is readable and comes before
// the broken one, yet the owned armor must stay as it was.
TEST(CloudCoding, AMissingOrUnreadableValueKeepsTheLocalFieldsAndSaysSo) {
  PlayerData local = newProfile();
  local.tutorialState = 7;
  local.map2AvaHunt = {1, 2};
  local.materialOwned = std::map<int, int>{{327, 40}};
  local.equipedArmor = 3;
  local.skillsEquipped = {5};
  struct Case {
    const char* key;
    std::optional<std::string> value;  // nothing: the key is absent
    const char* logged;
  } cases[] = {
      {"tutorialState", std::nullopt, "no \"tutorialState\""},
      {"tutorialState", "seven", "\"seven\" is not a number"},
      {"material", "327-", "odd number"},
      {"material", "327-x1-", "not a pair of numbers"},
      {"map", "-2Mz", "\"2Mz\" is not a number"},
      {"own", "-A1-W", "\"W\" is not a number"},
      {"equip", std::nullopt, "no \"equip\""},
  };
  for (const auto& c : cases) {
    // The other six values are written from the same profile, so reading them changes nothing and
    // a difference can only come from the broken one.
    auto data = backendManager::preparePlayerdata(local);
    if (c.value)
      data[c.key] = *c.value;
    else
      data.erase(c.key);
    PlayerData read = local;
    log::LogCapture capture;
    backendManager::parseCloudData(read, data);
    EXPECT_EQ(read, local) << c.key;
    EXPECT_TRUE(capture.containsPart(c.logged)) << c.key;
  }
}

}  // namespace
}  // namespace tf
