#include "app/save/SaveJson.h"
#include "game/data/ProfileDefaults.h"

#include <gtest/gtest.h>

namespace tf {

TEST(SaveJson, RoundTripsEveryKindIncludingNulls) {
  PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 12, 21, 10, 0, 0));
  d.playername = std::nullopt;
  d.customerId = "狩人\"quoted\"";
  d.soundvolume = 0.1f;
  d.huntsearch = {std::string("1-2-3"), std::nullopt, std::string("")};
  d.baitOwned = std::nullopt;
  (*d.materialOwned)[-4] = -7;
  d.map3AvaHunt = {2, 5};
  const std::string text = SaveJson::dump(d);
  EXPECT_NE(text.find("\"playername\": null"), std::string::npos) << text;
  EXPECT_NE(text.find("\"soundvolume\": 0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"materialOwned\": {\"-4\": -7, \"327\": 500}"), std::string::npos) << text;
  std::string error;
  const auto back = SaveJson::parse(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, d);
}

TEST(SaveJson, RefusesWhatIsNotAProfile) {
  const PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 1, 1));
  const std::string good = SaveJson::dump(d);
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    std::string text;
    std::string mentions;
  };
  const Case cases[] = {
      {"[]", "object"},
      {"{", "object"},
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

}  // namespace tf
