/*
 * Runs the content validator on three kinds of input: the shipped asset folder, two stored fixture
 * folders, and scratch copies of the valid fixture with one deliberate change. A case builds a
 * validator from a root folder and a set of rules, calls run(), and searches the returned problems
 * by file, record and part of the message. The table of faults drives one parameterised test,
 * where a lambda spoils a parsed JSON file before the validator reads it back from disk.
 * pendingPrefabs() is read after run(), because it describes the folder that was just checked.
 */
#include "tests/content/ContentValidator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iostream>
#include <random>

namespace tf {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The fixture is one map with two hunts, the tutorial, three monsters and two languages.
ContentRules fixtureRules() {
  // Fields not assigned here keep the ContentRules defaults, so a new rule with a default sized
  // for the full game may need a fixture value here too.
  ContentRules r;
  r.languages = {1, 2};
  r.huntBound = {{1, 3}};
  r.consumables = 2;
  r.baits = 2;
  r.bookSkills = 1;
  r.coatingGroup = {1};
  // The fixture roster has one small, one mid and one big monster (Pebblemouse, Mossbuck, Oakjaw)
  // and no legendary one, hence minimums of 1, 1, 1 and 0.
  r.minSmall = r.minMid = r.minBig = 1;
  r.minLegendary = 0;
  r.storyStages = {2, 3};
  return r;
}

// Gives the stored fixture itself, not a copy. A case that edits files must go through Scratch, or
// its change would stay on disk for later runs.
fs::path fixture(const char* name) { return fs::path(TF_FIXTURE_DIR) / "content" / name; }

// Puts a line break before each problem, so the list starts below the assertion message it is
// streamed into. No problems give an empty string.
std::string listing(const std::vector<ContentProblem>& problems) {
  std::string out;
  for (const ContentProblem& p : problems) out += "\n  " + p.text();
  return out;
}

// A scratch copy of a fixture folder that a case may edit.
class Scratch {
 public:
  // Two random numbers in the folder name keep test processes that run side by side out of each
  // other's copies. The recursive option is needed because the content lies in subfolders such as
  // HuntInfo1/Map1.
  explicit Scratch(const fs::path& from) {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("tf-content-" + std::to_string(rd()) + std::to_string(rd()));
    fs::copy(from, dir_, fs::copy_options::recursive);
  }
  // Runs when the case ends, also after a failed EXPECT. The cases declare the Scratch before the
  // validator, so the validator is destroyed first and the folder outlives it.
  ~Scratch() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

  // Parses the file, lets the callback change the document in place, and writes it back. The path
  // is relative to the scratch folder. A missing or malformed file makes the parse throw, which
  // fails the test. Array order survives the round trip, which matters because records are
  // addressed by position.
  void edit(const std::string& file, const std::function<void(Json&)>& change) {
    Json doc;
    {
      // The inner scope closes the input before the same file is opened again for writing.
      std::ifstream in(dir_ / file);
      in >> doc;
    }
    change(doc);
    // The temporary stream is closed at the end of this statement, so the full text is on disk
    // before a validator opens the file.
    std::ofstream(dir_ / file) << doc.dump(2);
  }

 private:
  fs::path dir_;
};

// File and record must match exactly, while words may be any part of the message. So "record 1"
// does not match a problem recorded as "record 1 (Honey)", and a table row must give the label in
// full.
bool has(const std::vector<ContentProblem>& problems, const std::string& file, const std::string& record,
         const std::string& words) {
  for (const ContentProblem& p : problems)
    if (p.file == file && p.record == record && p.message.find(words) != std::string::npos) return true;
  return false;
}

}  // namespace

// Uses the default rules, not the fixture's, on the real assets. Pending prefabs are printed but
// not asserted, so a hunt may name a monster without a template and the test still passes.
TEST(ContentValidator, CommittedContentPasses) {
  ContentValidator v(TF_ASSET_DIR, ContentRules{});
  const auto problems = v.run();
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << listing(problems);
  // Hunts may name monsters that have no template: the game refuses those hunts by name.
  std::cout << v.pendingPrefabs().size() << " prefabs named by hunts have no template:";
  for (const std::string& p : v.pendingPrefabs()) std::cout << " " << p;
  std::cout << "\n";
}

// This is the baseline for the fault table: those cases look only for their own problem, so a
// fault already present in the valid fixture would show up here and not there.
TEST(ContentValidator, ValidFixturePasses) {
  ContentValidator v(fixture("valid"), fixtureRules());
  const auto problems = v.run();
  EXPECT_TRUE(problems.empty()) << listing(problems);
  EXPECT_EQ(v.pendingPrefabs().size(), 4u);  // small, mid, big and the minion: no Monsters/ folder yet
}

// Two mistakes give three problems: the recipe with material 42 is reported once for each
// language's armor file, and the count 10 once. Counts are read digit by digit, so the 0 in 10 is
// what makes it unclean.
TEST(ContentValidator, BrokenFixtureNamesFileAndRecord) {
  ContentValidator v(fixture("broken"), fixtureRules());
  const auto problems = v.run();
  EXPECT_TRUE(has(problems, "OtherItems/ArmorInfo1.json", "record 2",
                  "recipe of level 1 names material 42, which does not exist"))
      << listing(problems);
  EXPECT_TRUE(has(problems, "OtherItems/ArmorInfo2.json", "record 2",
                  "recipe of level 1 names material 42, which does not exist"))
      << listing(problems);
  EXPECT_TRUE(has(problems, "HuntInfo1/Map1/Hunt1.json", "record 0 (header)",
                  "counts 10 do not decode cleanly: a count contains the digit 0 (the game reads 1)"))
      << listing(problems);
  // The exact total also catches follow-on reports, such as one planted fault setting off a second
  // check.
  EXPECT_EQ(problems.size(), 3u) << "only the planted faults:" << listing(problems);
}

// One row of the table: which file to spoil, how, and the problem expected from it. The name
// becomes part of the test name, so it must be unique and hold only letters and digits.
struct Fault {
  const char* name;
  const char* file;
  std::function<void(Json&)> change;
  // May differ from the edited file. MonsterLivesElsewhere changes MonsterRoster.json, but the
  // report lands on the header of Hunt2.json, whose target no longer lives on map 1.
  const char* reportFile;
  const char* record;
  const char* words;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as Fault.
// Without it, a failing row would be printed as raw bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class ContentFaults : public testing::TestWithParam<Fault> {};

TEST_P(ContentFaults, AreReportedWithFileAndRecord) {
  const Fault& f = GetParam();
  Scratch s(fixture("valid"));
  s.edit(f.file, f.change);
  ContentValidator v(s.dir(), fixtureRules());
  const auto problems = v.run();
  // Only the expected problem has to be present. One edit may upset several checks, so the total
  // is not compared.
  EXPECT_TRUE(has(problems, f.reportFile, f.record, f.words)) << f.name << ":" << listing(problems);
}

// Returns a reference, so assigning to a field changes the document being edited. The index must
// exist: on a non-const array nlohmann fills the gap with nulls instead of throwing. The story
// file keeps its rows under "tribeHuntProgress", so its cases index the document directly.
Json& rec(Json& doc, std::size_t i) { return doc["Monsters"][i]; }

// Values are chosen to break one rule each. In "1-2-0-1-100|1-3-99-1-150" the bar separates
// levels, and the second level reads as 3 of material 1, 1 of material 99 and a price of 150, so
// only 99 is wrong. "0-2" is a pair with no price after it. Setting a hunt header's yPos to 1
// leaves one count for two targets.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentFaults,
    testing::Values(
        Fault{"RecipeNamesMissingMaterial", "OtherItems/ArmorInfo1.json",
              [](Json& d) { rec(d, 1)["Material"] = "1-2-0-1-100|1-3-99-1-150"; }, "OtherItems/ArmorInfo1.json",
              "record 1", "names material 99, which does not exist"},
        Fault{"RecipeWithoutPrice", "OtherItems/consumbleInfo1.json", [](Json& d) { rec(d, 0)["Material"] = "0-2"; },
              "OtherItems/consumbleInfo1.json", "record 0 (Potion)", "is not material-amount pairs and a price"},
        Fault{"RecipesForTooFewLevels", "OtherItems/WeaponInfo1.json", [](Json& d) { rec(d, 2)["Max"] = "2|3|0|1"; },
              "OtherItems/WeaponInfo1.json", "record 2", "2 recipes for 3 levels"},
        Fault{"CountOfTwenty", "HuntInfo1/Map1/Hunt2.json", [](Json& d) { rec(d, 0)["yPos"] = 1020; },
              "HuntInfo1/Map1/Hunt2.json", "record 0 (header)", "do not decode cleanly"},
        Fault{"FewerCountsThanTargets", "HuntInfo1/Map1/Hunt2.json", [](Json& d) { rec(d, 0)["yPos"] = 1; },
              "HuntInfo1/Map1/Hunt2.json", "record 0 (header)", "1 counts for 2 targets"},
        Fault{"TargetIsNoPortrait", "HuntInfo1/Map1/Hunt1.json",
              [](Json& d) { rec(d, 0)["prefabName"] = "Pebble Patrol/Hunt 3 Pebblemice./7"; },
              "HuntInfo1/Map1/Hunt1.json", "record 0 (header)", "target 7 is not a monster picture index (0 to 2)"},
        Fault{"SlashInsideMessage", "HuntInfo2/Map1/Hunt1.json",
              [](Json& d) { rec(d, 0)["prefabName"] = "卵石巡逻/狩猎三只/卵石鼠。/0"; }, "HuntInfo2/Map1/Hunt1.json",
              "record 0 (header)", "is not a picture index"},
        Fault{"TargetNotInTheHunt", "HuntInfo1/Map1/Hunt2.json", [](Json& d) { d["Monsters"].erase(2); },
              "HuntInfo1/Map1/Hunt2.json", "record 0 (header)", "Oakjaw: 1 to hunt but the hunt places or spawns 0"},
        Fault{"CallerWithoutMinion", "HuntInfo1/Map1/Hunt2.json", [](Json& d) { d["Monsters"].erase(3); },
              "HuntInfo1/Map1/Hunt2.json", "record 0 (header)", "Mossbuck calls in minions"},
        Fault{"DifficultyAboveTheRoster", "HuntInfo1/Map1/Hunt1.json", [](Json& d) { rec(d, 0)["xPos"] = 4; },
              "HuntInfo1/Map1/Hunt1.json", "record 0 (header)", "difficulty 4 for targets of up to 1 stars"},
        Fault{"MainMonsterInHunt0", "HuntInfo1/Map1/Hunt0.json", [](Json& d) { rec(d, 1)["zPos"] = 0; },
              "HuntInfo1/Map1/Hunt0.json", "record 1 (Monsters/Small/Pebblemouse)", "stands in every hunt"},
        Fault{"SpawnerThatSpawnsNothing", "HuntInfo1/Map1/Hunt0.json", [](Json& d) { rec(d, 1)["yPos"] = 150; },
              "HuntInfo1/Map1/Hunt0.json", "record 1 (Monsters/Small/Pebblemouse)", "spawns nothing"},
        Fault{"MonsterInTheTutorial", "HuntInfo1/Map8/Hunt0.json",
              [](Json& d) {
                // The four inner pairs start with strings, so nlohmann builds one object from
                // them. It is appended after the header, which is why the report names record 1.
                d["Monsters"].push_back(
                    {{"prefabName", "Monsters/Small/Pebblemouse"}, {"xPos", 251030}, {"yPos", 152}, {"zPos", 2}});
              },
              "HuntInfo1/Map8/Hunt0.json", "record 1 (Monsters/Small/Pebblemouse)", "would end it as a won hunt"},
        Fault{"EnglishLeftInTranslation", "OtherItems/consumbleInfo2.json",
              [](Json& d) { rec(d, 0)["Name"] = "Potion"; }, "OtherItems/consumbleInfo2.json", "record 0 (Potion)",
              "is the English text, not a translation"},
        Fault{"PlaceholderText", "OtherItems/BaitInfo1.json",
              [](Json& d) { rec(d, 0)["Description"] = "Placeholder description"; }, "OtherItems/BaitInfo1.json",
              "record 0 (Clover)", "is a placeholder"},
        Fault{"EmptyTutorialCell", "OtherItems/Chinese.json", [](Json& d) { rec(d, 15)["Ingame3"] = ""; },
              "OtherItems/Chinese.json", "row 15 Ingame3", "is empty (tutorial message 14)"},
        Fault{"ShortLanguageTable", "OtherItems/English.json", [](Json& d) { d["Monsters"].erase(18); },
              "OtherItems/English.json", "row 18 Ingame6", "missing (tutorial message 35)"},
        Fault{"PriceDiffersBetweenLanguages", "OtherItems/consumbleInfo2.json",
              [](Json& d) { rec(d, 1)["Price"] = 150; }, "OtherItems/consumbleInfo2.json", "record 1",
              "differs from the first language"},
        Fault{"IndexIsNotPosition", "OtherItems/BaitInfo1.json", [](Json& d) { rec(d, 1)["Index"] = 0; },
              "OtherItems/BaitInfo1.json", "record 1 (Honey)", "Index 0"},
        Fault{"UnknownSetBonusKey", "OtherItems/ArmorInfo1.json",
              [](Json& d) { rec(d, 1)["SpecialEffect"] = "DEF|0.1"; }, "OtherItems/ArmorInfo1.json", "record 1",
              "set-bonus key \"DEF\" is not one the game applies"},
        Fault{"BookShowsMissingMaterial", "OtherItems/bookInfo1.json", [](Json& d) { rec(d, 9)["drop"] = "3-9"; },
              "OtherItems/bookInfo1.json", "type 5 index 2", "picture \"9\" is no material"},
        Fault{"BookBaitDisagreesWithScouting", "OtherItems/bookInfo1.json", [](Json& d) { rec(d, 3)["drop"] = "1"; },
              "OtherItems/bookInfo1.json", "type 2 index 1",
              "lists monsters 1 but the scouting tables give this bait to 2"},
        Fault{"ScoutingNamesMissingHunt", "OtherItems/MAP1SCOUT.json",
              [](Json& d) { rec(d, 0)["HuntReference"] = "1|5"; }, "OtherItems/MAP1SCOUT.json", "row 0 (Pebblemouse)",
              "HuntReference 5 is no hunt of map 1"},
        Fault{"ScoutingNamesHuntWithoutItsMonster", "OtherItems/MAP1SCOUT.json",
              [](Json& d) { rec(d, 0)["HuntReference"] = "2"; }, "OtherItems/MAP1SCOUT.json", "row 0 (Pebblemouse)",
              "hunt 2 of map 1 does not target Pebblemouse"},
        Fault{"ScoutGroupWithoutChance", "OtherItems/MAP1SCOUT.json", [](Json& d) { rec(d, 2)["masterChance"] = 0; },
              "OtherItems/MAP1SCOUT.json", "scout type 3 group 2", "no Big or Legendary row with a positive chance"},
        Fault{"StoryCodeNamesMissingHunt", "OtherItems/tribeHuntProgress.json",
              [](Json& d) { d["tribeHuntProgress"][1] = "3-91-1"; }, "OtherItems/tribeHuntProgress.json",
              "row 1 (3-91-1)", "hunt code 91 names no hunt"},
        Fault{"StoryLetsThePlayerSkipTheSkillTree", "OtherItems/tribeHuntProgress.json",
              [](Json& d) { d["tribeHuntProgress"].push_back("3-11-8"); }, "OtherItems/tribeHuntProgress.json", "story",
              "is stage 3 without the first skill tree"},
        Fault{"CoatingOutsideItsGroup", "OtherItems/ItemEffects.json",
              [](Json& d) { rec(d, 0)["Effect"] = "Poison Coating"; }, "OtherItems/ItemEffects.json", "Index 0",
              "a coating outside the one-coating group"},
        Fault{"MonsterLivesElsewhere", "OtherItems/MonsterRoster.json", [](Json& d) { rec(d, 2)["maps"] = {3}; },
              "HuntInfo1/Map1/Hunt2.json", "record 0 (header)", "Oakjaw is a target but does not live on map 1"},
        Fault{"MaterialNobodyDrops", "OtherItems/MaterialInfo.json", [](Json& d) { rec(d, 4)["Monster"] = 0; },
              "OtherItems/MaterialInfo.json", "Index 4 (Oakjaw Fang)", "is not in Pebblemouse's drop table"},
        Fault{"TwoKindsUnlockOneSet", "OtherItems/MonsterRoster.json", [](Json& d) { rec(d, 2)["Craftable"] = 1; },
              "OtherItems/MonsterRoster.json", "index 2 (Oakjaw)", "Craftable 1 is also Mossbuck's"}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST(ContentValidator, PrefabsAreRequiredOnceTheirClassFolderExists) {
  Scratch s(fixture("valid"));
  // Only the Small folder is created, so its missing prefab turns from pending into a problem
  // while the prefabs of the other three folders stay pending.
  fs::create_directories(s.dir() / "Monsters" / "Small");
  {
    ContentValidator v(s.dir(), fixtureRules());
    const auto problems = v.run();
    EXPECT_TRUE(has(problems, "HuntInfo1/Map1/Hunt1.json", "record 1 (Monsters/Small/Pebblemouse)",
                    "prefab Monsters/Small/Pebblemouse.prefab is missing though its folder exists"))
        << listing(problems);
    // The same missing prefab is reported again for Hunt0, so the report follows the hunts that
    // name it.
    EXPECT_TRUE(has(problems, "HuntInfo1/Map1/Hunt0.json", "record 1 (Monsters/Small/Pebblemouse)", "is missing"));
    // The minion shares the file name Pebblemouse with the small monster but is judged by its own
    // folder, so it is still pending.
    EXPECT_EQ(v.pendingPrefabs(),
              (std::set<std::string>{"Monsters/Big/Oakjaw", "Monsters/Mid/Mossbuck", "Monsters/Minions/Pebblemouse"}));
  }
  std::ofstream(s.dir() / "Monsters" / "Small" / "Pebblemouse.prefab") << "{\"name\": \"Pebblemouse\"}\n";
  ContentValidator v(s.dir(), fixtureRules());
  const auto problems = v.run();
  EXPECT_TRUE(problems.empty()) << listing(problems);
}

// Runs the same folder under two rule sets. With Monsters/Big listed as being filled, the missing
// Oakjaw is pending and no problem; without the listing it is a problem in the hunt that names it.
TEST(ContentValidator, AFolderBeingFilledListsItsMissingTemplatesAsStillToCome) {
  Scratch s(fixture("valid"));
  fs::create_directories(s.dir() / "Monsters" / "Big");
  ContentRules filling = fixtureRules(), done = fixtureRules();
  filling.foldersBeingFilled = {"Monsters/Big"};
  // Cleared explicitly, so the strict half of the test does not depend on the default list in
  // ContentRules.
  done.foldersBeingFilled = {};
  {
    ContentValidator v(s.dir(), filling);
    const auto problems = v.run();
    EXPECT_TRUE(problems.empty()) << listing(problems);
    EXPECT_EQ(v.pendingPrefabs().count("Monsters/Big/Oakjaw"), 1u);
  }
  {
    ContentValidator v(s.dir(), done);
    EXPECT_TRUE(has(v.run(), "HuntInfo1/Map1/Hunt2.json", "record 2 (Monsters/Big/Oakjaw)", "is missing"));
  }
  std::ofstream(s.dir() / "Monsters" / "Big" / "Oakjaw.prefab") << "{\"name\": \"Oakjaw\"}\n";
  ContentValidator v(s.dir(), filling);
  // This run has to come before the count below, which reads the pending list it leaves behind.
  EXPECT_TRUE(v.run().empty());
  EXPECT_EQ(v.pendingPrefabs().count("Monsters/Big/Oakjaw"), 0u);  // the list shrinks by the one made
}

TEST(ContentValidator, MissingFileIsReportedByName) {
  Scratch s(fixture("valid"));
  // Removes only the second language's copy of the hunt, so the case shows that hunt files are
  // required for each language and not just the first. With no record to point at, the problem
  // uses "file" as its record.
  fs::remove(s.dir() / "HuntInfo2" / "Map1" / "Hunt2.json");
  ContentValidator v(s.dir(), fixtureRules());
  const auto problems = v.run();
  EXPECT_TRUE(has(problems, "HuntInfo2/Map1/Hunt2.json", "file", "missing asset")) << listing(problems);
}

}  // namespace tf
