// The whole-game bot as `trailfang --headless --autoplay` runs it: what its dump says is checked
// against the profile the game saved and against the trace it printed.
#include "engine/time/DateTime.h"
#include "game/data/PlayerData.h"
#include "game/data/ProfileFile.h"
#include "game/data/RenewalSlot.h"
#include "tests/app/RunTrailfang.h"
#include "tests/backend/BackendProcess.h"
#include "tests/game/AssetOverlay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace tf::test {
namespace {

namespace fs = std::filesystem;

struct Played {
  Outcome run;
  nlohmann::json dump;
  std::optional<PlayerData> saved;
};

Played play(const fs::path& assets, const fs::path& profile, int seed, int seconds, const std::string& more = "") {
  Played p;
  const fs::path dump = profile / "dump.json";
  p.run = runTrailfang(assets, "--headless --autoplay --seed " + std::to_string(seed) + " --max-seconds " +
                                   std::to_string(seconds) + " --profile-dir \"" + profile.string() + "\" --dump \"" +
                                   dump.string() + "\" " + more);
  std::ifstream in(dump);
  if (in) p.dump = nlohmann::json::parse(in, nullptr, false);
  Engine engine;
  engine.slot<ProfileFile::Settings>().folder = profile;
  p.saved = ProfileFile::load(engine);
  return p;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What every run's dump must agree with: the saved profile, the trace and itself.
void checkHonest(const Played& p, int seconds) {
  ASSERT_EQ(p.run.status, 0) << p.run.output;
  ASSERT_TRUE(p.dump.is_object()) << p.run.output;
  ASSERT_TRUE(p.saved);
  const nlohmann::json& d = p.dump;
  EXPECT_GE(d["gameSeconds"].get<double>(), seconds);
  EXPECT_EQ(d["errorsLogged"], 0) << p.run.output;
  EXPECT_EQ(count(p.run.output, "[error]"), 0) << p.run.output;
  EXPECT_EQ(d["equipment"]["armor"], p.saved->equipedArmor);
  EXPECT_EQ(d["equipment"]["bow"], p.saved->equipedWeapon);
  EXPECT_EQ(d["equipment"]["items"].get<std::vector<int>>(), p.saved->itemsEquipped);
  EXPECT_EQ(d["money"], p.saved->materialOwned->at(327));
  EXPECT_EQ(d["materials"].size() + 1, p.saved->materialOwned->size());
  EXPECT_EQ(d["tutorialState"], p.saved->tutorialState);
  EXPECT_EQ(d["player"], p.saved->playername.value_or(""));
  EXPECT_EQ(d["languageIndex"], p.saved->languageIndex);
  // Each hunt in the dump was seen beginning and ending in the trace.
  int won = 0, failed = 0;
  for (const auto& h : d["hunts"]) {
    const std::string r = h["result"];
    EXPECT_TRUE(r == "won" || r == "failed" || r == "quit" || r == "trained" || r == "unfinished") << r;
    EXPECT_GE(h["map"].get<int>(), 1);
    EXPECT_LE(h["map"].get<int>(), 8);  // 8: the training ground's guided hunt
    EXPECT_GT(h["seconds"].get<double>(), 0);
    won += r == "won";
    failed += r == "failed";
  }
  EXPECT_EQ(count(p.run.output, " begins\n"), static_cast<int>(d["hunts"].size()));
  EXPECT_EQ(count(p.run.output, " won after "), won);
  EXPECT_EQ(count(p.run.output, " failed after "), failed);
}

TEST(WholeGameBot, ANewProfilePlaysOnTheGamesOwnAssets) {
  const fs::path profile = freshTempFolder("autoplay-new");
  const Played p = play(TF_ASSET_DIR, profile, 2, 90);
  checkHonest(p, 90);
  // The first page: a language (seed 2 picks the second), then the guest start names the player.
  EXPECT_NE(p.run.output.find("home hub: player \"-\""), std::string::npos) << p.run.output;
  EXPECT_NE(p.run.output.find("login: start as a guest"), std::string::npos) << p.run.output;
  EXPECT_NE(p.saved->playername.value_or("-"), "-");
  EXPECT_EQ(p.saved->languageIndex, 2);
  // The story's first next control starts the guided hunt, which ends home with the training done.
  ASSERT_FALSE(p.dump["hunts"].empty()) << p.run.output;
  EXPECT_EQ(p.dump["hunts"][0]["map"], 8);
  EXPECT_EQ(p.dump["hunts"][0]["result"], "trained") << p.run.output;
  EXPECT_NE(p.run.output.find("hunt 8:1 trained after "), std::string::npos) << p.run.output;
  EXPECT_NE(p.saved->tutorialState, 0);
}

// The best armour (set 1 at level 1 over set 1 and the plain set 0) and the best bow (bow 2 over
// bow 0) are worn and both consumables go into the item slots; a taken hunt whose monster has no
// template (the game's assets with the Briarhog left out) is skipped, saying so.
TEST(WholeGameBot, DressesFromTheEquipmentPanelAndSkipsHuntsWithoutTemplates) {
  const fs::path root = TF_ASSET_DIR;
  AssetOverlay assets("autoplay-dress");
  assets.mirror(root, "", {"Monsters"})
      .mirror(root / "Monsters", "Monsters", {"Mid"})
      .mirror(root / "Monsters/Mid", "Monsters/Mid", {"Briarhog.prefab"});
  const fs::path profile = profileFolder("autoplay-dress", [&](PlayerData& d) {
    d.armorOWned = {0, 1, 101};
    d.weaponOwned = {0, 2};
    d.itemsOwned = {506, 301};
    d.map1AvaHunt = {5};  // the Briarhog's
  });
  const Played p = play(assets.root(), profile, 5, 45);
  checkHonest(p, 45);
  EXPECT_EQ(p.saved->equipedArmor, 101);
  EXPECT_EQ(p.saved->equipedWeapon, 2);
  std::vector<int> slots = p.saved->itemsEquipped;
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(slots, (std::vector<int>{-1, 301, 506}));
  EXPECT_NE(p.run.output.find("skipping hunt 1:5: no template yet for Monsters/Mid/Briarhog"), std::string::npos)
      << p.run.output;
  for (const auto& h : p.dump["hunts"]) EXPECT_FALSE(h["map"] == 1 && h["localIndex"] == 5) << p.run.output;
}

// Plenty of the forest's materials and money, and armour set 1 and bows 1 and 2 open to craft:
// the bot crafts and upgrades them from the cards and then wears the last of each it made.
TEST(WholeGameBot, CraftsWhatItCanAffordAndWearsTheBest) {
  const fs::path profile = profileFolder("autoplay-craft", [](PlayerData& d) {
    d.craftableArmor = {1};
    d.craftableWpn = {1, 2};
    std::map<int, int> plenty{{327, 5000}};
    for (int m : {0, 1, 6, 7, 18, 19, 20, 21, 22, 23}) plenty[m] = 30;
    d.materialOwned = plenty;
  });
  const Played p = play(TF_ASSET_DIR, profile, 3, 60);
  checkHonest(p, 60);
  std::map<std::string, int> last;
  for (const auto& c : p.dump["crafts"]) last[c["kind"]] = c["code"];
  ASSERT_TRUE(last.count("armor")) << p.run.output;
  ASSERT_TRUE(last.count("bow")) << p.run.output;
  const auto owns = [](const std::vector<int>& list, int code) {
    return std::count(list.begin(), list.end(), code) > 0;
  };
  EXPECT_TRUE(owns(p.saved->armorOWned, last["armor"]));
  EXPECT_TRUE(owns(p.saved->weaponOwned, last["bow"]));
  EXPECT_EQ(p.saved->equipedArmor, last["armor"]);
  EXPECT_EQ(p.saved->equipedWeapon, last["bow"]);
  EXPECT_LT(p.saved->materialOwned->at(327), 5000);
  EXPECT_EQ(count(p.run.output, "crafted ") + count(p.run.output, "upgraded "),
            static_cast<int>(p.dump["crafts"].size()));
}

// Past the training hunt (tutorialState 2) the board deals the story: the bot takes the first
// story hunt, starts it alone from the map's hunt info box, wins it with the hunter bot and comes
// home with its pay.
TEST(WholeGameBot, TakesAStoryHuntFromTheBoardAndWinsItAlone) {
  const fs::path profile = profileFolder("autoplay-story", [](PlayerData& d) {
    d.playername = "GUEST";
    d.tutorialState = 2;
  });
  const Played p = play(TF_ASSET_DIR, profile, 1, 240);
  checkHonest(p, 240);
  ASSERT_GE(p.dump["hunts"].size(), 1u) << p.run.output;
  const auto& first = p.dump["hunts"][0];
  EXPECT_EQ(first["result"], "won") << p.run.output;
  const std::string code =
      std::to_string(first["map"].get<int>()) + ":" + std::to_string(first["localIndex"].get<int>());
  EXPECT_NE(p.run.output.find("board: taking story hunt " + code), std::string::npos) << p.run.output;
  EXPECT_NE(p.run.output.find("tapping start alone on hunt " + code), std::string::npos) << p.run.output;
  // The hunt's pay, as the bot found it at home; the shop may spend it afterwards.
  EXPECT_GT(moneyHomeFromTheFirstHunt(p.run.output), 500) << p.run.output;
  EXPECT_NE(p.saved->tutorialState, 2);  // the story moved on
}

// The profile file as the save tool reads it, the way a maintainer would look into it.
nlohmann::json dumpedBySaveTool(const fs::path& file) {
  const Outcome o = runProgram(TRAILFANG_SAVE_BIN, "dump \"" + file.string() + "\"");
  if (o.status != 0) return {};
  return nlohmann::json::parse(o.output, nullptr, false);
}

// Where each of `steps` is first seen in `trace`, each after the one before; npos for a step
// missing or out of order.
std::vector<std::size_t> inOrder(const std::string& trace, const std::vector<std::string>& steps) {
  std::vector<std::size_t> at;
  std::size_t from = 0;
  for (const auto& s : steps) {
    const std::size_t found = trace.find(s, from);
    at.push_back(found);
    if (found == std::string::npos) break;
    from = found + s.size();
  }
  return at;
}

// The game's backend as `./x play` starts it, on 127.0.0.1 with a file of its own: the bot's
// guest logs in silently and the game gets the server's time, which renews the daily hunts and
// the shop's promotions.
struct Backend {
  explicit Backend(const fs::path& folder)
      : process(folder / "backend.log", {"--db", (folder / "backend.db").string(), "--listen", "127.0.0.1:0"}) {}
  std::string option() const { return "--backend http://127.0.0.1:" + std::to_string(process.port()); }
  BackendProcess process;
};

// A first-time player's half hour: the first page and the guest start, story hunts taken from the
// board and started from the map's hunt info, won, and armour or a bow crafted from their drops
// and worn; the saved file, as the save tool reads it, holds the player, what was won, what was
// made and worn, and where the story stands.
class NewPlayer : public ::testing::TestWithParam<int> {};

TEST_P(NewPlayer, WinsHuntsCraftsAndWearsInHalfAnHourAndTheSavedFileHoldsIt) {
  const int seed = GetParam();
  const fs::path profile = freshTempFolder("autoplay-first-" + std::to_string(seed));
  const Backend backend(profile);
  ASSERT_TRUE(backend.process.ok()) << backend.process.log();
  const Played p = play(TF_ASSET_DIR, profile, seed, 1800, backend.option());
  checkHonest(p, 1800);
  const std::vector<std::string> steps = {"login: start as a guest", "board: taking story hunt ",
                                          "tapping start alone on hunt ", " won after "};
  const auto at = inOrder(p.run.output, steps);
  for (std::size_t i = 0; i < steps.size(); ++i)
    ASSERT_TRUE(i < at.size() && at[i] != std::string::npos) << "missing or out of order: " << steps[i] << "\n"
                                                             << p.run.output;
  int won = 0;
  for (const auto& h : p.dump["hunts"]) won += h["result"] == "won";
  EXPECT_GE(won, 3) << p.run.output;
  // The server's time dealt the daily list, and the bot took from it.
  EXPECT_NE(p.run.output.find("board: taking daily hunt "), std::string::npos) << p.run.output;

  const nlohmann::json file = dumpedBySaveTool(profile / "playerData.dat");
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["playername"], p.dump["player"]);
  EXPECT_NE(file["playername"], "-");
  EXPECT_EQ(file["equipedArmor"], p.saved->equipedArmor);
  EXPECT_EQ(file["equipedWeapon"], p.saved->equipedWeapon);
  EXPECT_EQ(file["materialOwned"]["327"], p.dump["money"]);
  for (const auto& [code, n] : p.dump["materials"].items()) EXPECT_EQ(file["materialOwned"][code], n) << code;
  // Something crafted is owned and worn: the armour or the bow the file says is equipped.
  const auto holds = [](const nlohmann::json& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
  };
  bool wornCraft = false;
  for (const auto& c : p.dump["crafts"]) {
    const int code = c["code"];
    if (c["kind"] == "armor" && file["equipedArmor"] == code) wornCraft = holds(file["armorOWned"], code);
    if (c["kind"] == "bow" && file["equipedWeapon"] == code) wornCraft = holds(file["weaponOwned"], code);
    if (wornCraft) break;
  }
  EXPECT_TRUE(wornCraft) << p.dump["crafts"] << " worn " << file["equipedArmor"] << " " << file["equipedWeapon"] << "\n"
                         << p.run.output;
  EXPECT_NE(file["equipedArmor"].get<int>() + file["equipedWeapon"].get<int>(), 0);
  // The daily slots were renewed against the server's time: the new profile's were due a day
  // before it was made, renewed ones fall due a day after the backend's time.
  ASSERT_EQ(p.saved->dailyHunts.size(), 3u);
  for (const auto& slot : p.saved->dailyHunts)
    EXPECT_GT(RenewalSlot::parse(slot).renewAt, DateTime::systemUtcNow()) << slot.value_or("null");
  EXPECT_EQ(file["tutorialState"], p.dump["tutorialState"]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayer, ::testing::Values(1, 2, 3));

// Every line of `trace` that holds `part`, from just after it to the end of the line.
std::vector<std::string> after(const std::string& trace, const std::string& part) {
  std::vector<std::string> out;
  for (auto at = trace.find(part); at != std::string::npos; at = trace.find(part, at + 1)) {
    const auto from = at + part.size();
    out.push_back(trace.substr(from, trace.find('\n', from) - from));
  }
  return out;
}

// Two hours of a new player with the backend up: the shop, a promotion through the advert, a
// scout with baits, a skill and the book are each used, and the saved file holds what they gave.
class NewPlayerTwoHours : public ::testing::TestWithParam<int> {};

TEST_P(NewPlayerTwoHours, UsesShopPromotionScoutSkillAndBookAndTheSavedFileHoldsThem) {
  const int seed = GetParam();
  const fs::path profile = freshTempFolder("autoplay-two-hours-" + std::to_string(seed));
  const Backend backend(profile);
  ASSERT_TRUE(backend.process.ok()) << backend.process.log();
  const Played p = play(TF_ASSET_DIR, profile, seed, 7200, backend.option());
  checkHonest(p, 7200);
  for (const char* use : {"shop", "promotion", "scout", "skill", "book"})
    EXPECT_GE(p.dump["uses"].value(use, 0), 1) << use << "\n" << p.run.output;

  const nlohmann::json file = dumpedBySaveTool(profile / "playerData.dat");
  ASSERT_TRUE(file.is_object());
  // The baits add up: the new profile's one, those bought and those promoted, less those the
  // scouts took ("counter-map-bait...").
  int baits = 1 + static_cast<int>(after(p.run.output, "shop: bait ").size());
  for (const std::string& tile : after(p.run.output, "promotion: promoted tile ")) baits += std::stoi(tile) >= 3;
  for (const std::string& search : after(p.run.output, "scout: sent "))
    baits -= static_cast<int>(std::count(search.begin(), search.end(), '-')) - 1;
  int held = 0;
  for (const auto& [bait, n] : file["baitOwned"].items()) held += n.get<int>();
  EXPECT_EQ(held, baits) << file["baitOwned"] << "\n" << p.run.output;
  // A promotion taken leaves its slot empty until it renews a day after the server's time; the
  // new profile's empty slots fell due the day before it was made.
  int promotionsTaken = 0;
  for (const auto& slot : p.saved->promotitems) {
    const RenewalSlot s = RenewalSlot::parse(slot);
    promotionsTaken += s.code == -1 && s.renewAt > DateTime::systemUtcNow();
  }
  EXPECT_GE(promotionsTaken, 1) << file["promotitems"];
  // A skill the bot equipped is owned and equipped in the file.
  const auto& equipped = file["skillsEquipped"];
  const auto& owned = file["skillsOwned"];
  EXPECT_TRUE(std::any_of(equipped.begin(), equipped.end(),
                          [&](const auto& s) { return std::find(owned.begin(), owned.end(), s) != owned.end(); }))
      << equipped << " of " << owned;
  // The last scout sent is still searching in the file (its counter counted down), or its hunts
  // were found and taken after it was sent.
  const std::vector<std::string> sent = after(p.run.output, "scout: sent ");
  ASSERT_FALSE(sent.empty()) << p.run.output;
  const std::string last = sent.back(), where = last.substr(last.find('-'));
  const auto& searches = file["huntsearch"];
  const bool searching = std::any_of(searches.begin(), searches.end(), [&](const nlohmann::json& s) {
    const std::string text = s.is_string() ? s.get<std::string>() : "";
    return text.size() >= where.size() && text.compare(text.size() - where.size(), where.size(), where) == 0;
  });
  const bool found =
      p.run.output.find("scout hunt: took hunt ", p.run.output.rfind("scout: sent ")) != std::string::npos;
  EXPECT_TRUE(searching || found) << last << " " << searches << "\n" << p.run.output;
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayerTwoHours, ::testing::Values(1, 2, 3));

// Two hours of a new player following the story: the guided first hunt played to its end, the
// story's messages read on, story hunts from the board, the story past its third stage and a
// skill levelled by the hits of the hunts.
class StoryPlayer : public ::testing::TestWithParam<int> {};

TEST_P(StoryPlayer, FollowsTheStoryPastItsThirdStageInTwoHoursAndLevelsASkill) {
  const int seed = GetParam();
  const fs::path profile = freshTempFolder("autoplay-story-" + std::to_string(seed));
  const Played p = play(TF_ASSET_DIR, profile, seed, 7200);
  checkHonest(p, 7200);
  ASSERT_GE(p.dump["hunts"].size(), 2u) << p.run.output;
  EXPECT_EQ(p.dump["hunts"][0]["map"], 8);  // the training ground
  EXPECT_EQ(p.dump["hunts"][0]["result"], "trained");
  const std::vector<std::string> steps = {"story: next", "hunt 8:1 trained after ",
                                          "story: next", "board: taking story hunt ",
                                          " won after ", "story: next"};
  const auto at = inOrder(p.run.output, steps);
  for (std::size_t i = 0; i < steps.size(); ++i)
    ASSERT_TRUE(i < at.size() && at[i] != std::string::npos) << "missing or out of order: " << steps[i] << "\n"
                                                             << p.run.output;
  const int state = p.saved->tutorialState;
  EXPECT_TRUE(state < 0 || state % 10 >= 4) << state << "\n" << p.run.output;
  int highest = 0;  // level of the best ordinary skill owned
  for (int code : p.saved->skillsOwned)
    if (code % 10 != 0) highest = std::max(highest, code / 10000);
  EXPECT_GE(highest, 2) << ::testing::PrintToString(p.saved->skillsOwned);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StoryPlayer, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace tf::test
