/*
 * Checks the JSON text of a profile in both directions: values dumped to text must parse back
 * equal, and texts that depart from a good profile must be refused with an error naming the
 * trouble. The tests start from a default profile, turn it into the ordered list of member values
 * and hand that list to the dump. Expected text is matched as substrings, spacing included, so a
 * change of layout in the dump shows up here too.
 */
#include "app/save/SaveJson.h"
#include "game/data/PlayerDataMembers.h"
#include "game/data/ProfileDefaults.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace tf {
namespace {

using nrbf::MemberValue;

std::vector<MemberValue> values(const PlayerData& d) { return PlayerDataMembers::toValues(d); }

}  // namespace

TEST(SaveJson, RoundTripsEveryKindIncludingNulls) {
  PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 12, 21, 10, 0, 0));
  d.playername = std::nullopt;
  d.customerId = "狩人\"quoted\"";
  d.soundvolume = 0.1f;
  d.huntsearch = {std::string("1-2-3"), std::nullopt, std::string("")};
  d.baitOwned = std::nullopt;
  (*d.materialOwned)[-4] = -7;
  d.map3AvaHunt = {2, 5};
  std::vector<MemberValue> v = values(d);
  // The nulls go into the value list and not into the PlayerData, so the parsed result has to be
  // compared with v; a fresh values(d) would still hold the old members.
  v[PlayerDataMembers::position("weaponOwned")] = nrbf::Null{};
  v[PlayerDataMembers::position("promotitems")] = nrbf::Null{};
  const std::string text = SaveJson::dump(v);
  EXPECT_NE(text.find("\"playername\": null"), std::string::npos) << text;
  EXPECT_NE(text.find("\"baitOwned\": null"), std::string::npos) << text;
  EXPECT_NE(text.find("\"weaponOwned\": null"), std::string::npos) << text;
  EXPECT_NE(text.find("\"promotitems\": null"), std::string::npos) << text;
  // The comma closes the number: 0.1f widened to a double would print as 0.10000000149011612 and
  // not match.
  EXPECT_NE(text.find("\"soundvolume\": 0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"materialOwned\": {\"-4\": -7, \"327\": 500}"), std::string::npos) << text;
  std::string error;
  const auto back = SaveJson::parse(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, v);
}

TEST(SaveJson, RefusesWhatIsNotAProfile) {
  const PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 1, 1));
  const std::string good = SaveJson::dump(values(d));
  // Changes the first match only. If the wanted text is not in the dump, find gives npos and
  // replace throws, so a case can't slip through with an unchanged profile.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    std::string text;
    std::string mentions;
  };
  // Broken syntax must be reported by position, a bad member by its name. 4294967296 is 2 to the
  // 32nd, a whole number that tests the range, where 1.5 tests the kind. Renaming a member must
  // report the one now absent.
  const Case cases[] = {
      {"[]", "an array, not an object"},
      {"17", "a number, not an object"},
      {"{", "line 1, column 2"},
      {"{\n  \"playername\": \"a\",\n  \"customerId\": tru\n}",
       "line 4, column 0: syntax error while parsing value - invalid literal"},
      {replaced("\"soundvolume\": 0.7", "\"soundvolume\": \"loud\""), "soundvolume"},
      {replaced("\"soundvolume\": 0.7", "\"soundvolume\": \"nan:0x3f800000\""), "soundvolume"},
      {replaced("\"tutorialState\": 0", "\"tutorialState\": 1.5"), "tutorialState"},
      {replaced("\"tutorialState\": 0", "\"tutorialState\": 4294967296"), "tutorialState"},
      {replaced("\"equipedArmor\": 0,", ""), "equipedArmor"},
      {replaced("{\"327\": 500}", "{\"money\": 500}"), "materialOwned"},
      {replaced("\"itemsOwned\": [506]", "\"itemsOwned\": [\"506\"]"), "itemsOwned"},
      {replaced("\"playername\"", "\"playerName\""), "playername"},
      {replaced("{\n", "{\n  \"extra\": 1,\n"), "extra"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SaveJson::parse(c.text, error)) << c.mentions;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// JSON has no number for these: they get a text form that reads back to the same bits.
TEST(SaveJson, NonFiniteVolumesRoundTripBitExact) {
  struct Case {
    std::uint32_t bits;
    const char* form;
  };
  // Infinities, quiet NaNs of both signs, a signalling NaN with payload 1, and negative zero,
  // which is finite and stays a plain number.
  const Case cases[] = {
      {0x7f800000u, "\"inf\""},
      {0xff800000u, "\"-inf\""},
      {0x7fc00000u, "\"nan:0x7fc00000\""},
      {0xffc00000u, "\"nan:0xffc00000\""},
      {0x7f800001u, "\"nan:0x7f800001\""},
      {0x80000000u, "-0.0"},
  };
  for (const Case& c : cases) {
    PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 1, 1));
    d.soundvolume = std::bit_cast<float>(c.bits);
    const std::string text = SaveJson::dump(values(d));
    EXPECT_NE(text.find(std::string("\"soundvolume\": ") + c.form + ","), std::string::npos) << text;
    std::string error;
    const auto back = SaveJson::parse(text, error);
    ASSERT_TRUE(back) << c.form << ": " << error;
    // Bits are compared because a NaN equals nothing, itself included, and -0.0 == 0.0 would hide
    // a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>((*back)[PlayerDataMembers::position("soundvolume")])),
              c.bits)
        << c.form;
  }
}

}  // namespace tf
