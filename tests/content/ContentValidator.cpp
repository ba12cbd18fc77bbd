/*
 * Checks the game's content files against ContentRules and against each other, and returns what it
 * finds as a list of ContentProblem instead of stopping at the first one. run() loads the roster,
 * the material indices and one Language per language of the rules into members, which the later
 * checks read. The order of those checks matters: checkHunts fills hunts_, where checkScouting and
 * checkStory look hunts up, and checkScouting fills scoutBaits_, which checkBaitBook compares with
 * the monster book. A file that cannot be loaded becomes a problem of its own and leaves its data
 * empty, so the run goes on. Missing prefabs of classes still being built are noted in pending_,
 * apart from the problems.
 */
#include "tests/content/ContentValidator.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "game/data/Catalogue.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/CataloguePaths.h"
#include "tests/content/StoryTable.h"
#include "tests/content/StoryWalk.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tf {
namespace {

namespace Codes = CatalogueCodes;

// The key that stands for money among the material indices, so a real material has to stay below
// it. The message in checkMaterials spells the number out and has to change with it.
constexpr int kMoney = 327;
// The most pictures one book entry may list; the message in checkBook repeats the number as text.
constexpr std::size_t kBookPictures = 16;
constexpr double kFloatExact = 16777216.0;  // 2^24: larger integers do not survive a float
// The monster classes, matched by exact spelling both in the roster and in the MonsterType column
// of the scouting tables.
const char* const kKinds[] = {"Small", "Mid", "Big", "Legendary"};
// Keys accepted at the even positions of an armour set's SpecialEffect; a key spelled otherwise is
// reported by checkCatalogues.
const std::set<std::string> kSetBonusKeys = {"ATK", "FATK", "IATK", "TATK", "DATK", "AATK", "PN", "CC",  "CD",  "DF",
                                             "FDF", "IDF",  "TDF",  "HR",   "DR",   "AC",   "SM", "CGC", "CGD", "CGR"};
// Effect names accepted in ItemEffects, matched exactly. checkEffects recognises a coating by the
// ending " Coating", so a new coating needs that ending here too.
const std::set<std::string> kEffects = {"Potion",        "Double Potion",    "Full Potion",    "Antidote",
                                        "Energy Juice",  "Power Drink",      "Critical Drink", "Defence Drink",
                                        "Power Coating", "Critical Coating", "Poison Coating"};
// Language number to the name of its interface table. A language in the rules without an entry
// here is reported once by run() and then skipped by checkTable.
const std::map<int, std::string> kTableFiles = {{1, "English"}, {2, "Chinese"}, {3, "ChineseT"}, {4, "Japanese"}};

std::string json(const std::string& path) { return path + ".json"; }

// Accepts an optional minus and then digits up to the very end, so "-12" passes while "", "-",
// "+5", " 5" and "5x" fail. v is written only on success, so after a failure it still holds what
// the caller put there.
bool integer(std::string_view s, long long& v) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  // The cast matters for UTF-8 text: bytes from 0x80 up may be negative as char, and isdigit is
  // undefined for such values.
  for (std::size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  v = std::stoll(std::string(s));
  return true;
}

// Takes what strtod takes, provided it uses up the whole text: "0.25" passes, "0.25x" does not.
// Unlike integer(), it may write v even when it returns false.
bool real(std::string_view s, double& v) {
  if (s.empty()) return false;
  // strtod needs a terminating zero, which a string_view into a longer text does not have.
  const std::string t(s);
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size();
}

// True for whole numbers of either sign; NaN equals nothing, itself included, and so fails.
bool integral(float v) { return std::trunc(v) == v; }

// In UTF-8 each character beyond ASCII consists of bytes from 0x80 up, so one such byte shows that
// a text is not purely English letters, digits and signs.
bool hasNonAscii(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string record(std::size_t i) { return "record " + std::to_string(i); }

std::string join(const std::vector<int>& v, const std::string& sep) {
  std::string out;
  // The separator goes in front of each element but the first: {4, 7} with "-" gives "4-7", and an
  // empty list gives an empty text.
  for (std::size_t i = 0; i < v.size(); ++i) out += (i ? sep : "") + std::to_string(v[i]);
  return out;
}

// "F-5" -> letter "F", value "5"; the value may be negative ("F--5").
bool letterValue(std::string_view entry, std::string& letter, std::string& value) {
  // The first dash splits, so "F--5" keeps "-5" as its value. An entry without a dash, or with
  // nothing before it, is refused and leaves both outputs untouched. The value is not examined
  // here and may be empty; callers hand it to integer() or real().
  const std::size_t dash = entry.find('-');
  if (dash == std::string_view::npos || dash == 0) return false;
  letter = std::string(entry.substr(0, dash));
  value = std::string(entry.substr(dash + 1));
  return true;
}

// Cells of the interface table that the game reads, with what reads them.
struct Cell {
  // row counts the table's records from 0, while col counts the Ingame columns from 1 to 6.
  int row, col;
  std::string role;
};
// Lists by hand the cells that must hold a text. A cell left out of the list may be empty or
// absent without a problem, though checkTable still tests whatever text it has for placeholders
// and translation, so a newly read cell has to be added here.
std::vector<Cell> readCells() {
  std::vector<Cell> cells;
  // Adds the columns from through to, both included, of a single row. A role that runs past column
  // 6 therefore takes one call per row, as the skills descriptions do.
  auto span = [&cells](int row, int from, int to, const std::string& role) {
    for (int c = from; c <= to; ++c) cells.push_back({row, c, role});
  };
  span(0, 1, 6, "in-hunt menu label");
  span(1, 1, 6, "home menu button");
  span(2, 1, 4, "home menu button");
  span(2, 5, 6, "hunt button");
  span(3, 1, 1, "hunt button");
  span(3, 2, 6, "skills page 1 description");
  span(4, 1, 5, "skills page 2 description");
  span(4, 6, 6, "skills page 3 description");
  span(5, 1, 4, "skills page 3 description");
  span(5, 5, 5, "crafting button label");
  span(5, 6, 6, "header");
  span(6, 1, 6, "header");
  span(7, 1, 3, "header");
  span(7, 4, 6, "lobby text");
  span(8, 1, 6, "lobby text");
  span(9, 1, 1, "lobby label");
  span(9, 2, 2, "rank text 1 and every reader's fallback");
  span(9, 3, 4, "rank text");
  span(9, 5, 6, "setting text");
  span(10, 1, 6, "login menu label");
  span(11, 1, 2, "login menu label");
  span(11, 3, 6, "login error");
  span(12, 1, 1, "login error");
  span(12, 2, 4, "book text");
  // Six messages fill a row from row 13 on: message 0 is row 13 column 1, message 8 is row 14
  // column 3 and message 35 is row 18 column 6. The table thus needs at least 19 rows.
  for (int k = 0; k <= 35; ++k) cells.push_back({13 + k / 6, k % 6 + 1, "tutorial message " + std::to_string(k)});
  return cells;
}

// col must be 1 to 6, as it is used unchecked to index the array. The result refers into row and
// is valid only as long as row is.
const std::string& cellText(const languageInfo& row, int col) {
  const std::string* cols[] = {&row.Ingame1, &row.Ingame2, &row.Ingame3, &row.Ingame4, &row.Ingame5, &row.Ingame6};
  return *cols[col - 1];
}

}  // namespace

ContentValidator::ContentValidator(std::filesystem::path root, ContentRules rules)
    : root_(std::move(root)), rules_(std::move(rules)) {
  EngineConfig c;
  c.name = "content";
  // Read from the member, because the parameter root has already been moved into it. The member
  // stays in use later for looking up prefab files directly on disk.
  c.assetRoot = root_;
  c.seed = 1;
  engine_ = std::make_unique<Engine>(c);
}

// Defined here, where Engine is a complete type, because destroying the object that engine_ owns
// requires that.
ContentValidator::~ContentValidator() = default;

// Only appends. A check that cannot go on after a problem has to return or continue by itself, and
// the problems come out in the order in which the checks ran.
void ContentValidator::problem(const std::string& file, const std::string& record, const std::string& message) {
  problems_.push_back({file, record, message});
}

// Turns an AssetError into one problem on the file and an empty optional; other exceptions pass
// through. A file with an empty list still counts as loaded, so callers that need a record test
// for that separately. path has no extension; json() adds it for the report only.
template <class T> std::optional<std::vector<T>> ContentValidator::load(const std::string& path) {
  try {
    return Catalogue::load<T>(engine_->assets(), path);
  } catch (const AssetError& e) {
    problem(json(path), "file", e.what());
    return std::nullopt;
  }
}

std::vector<ContentProblem> ContentValidator::run() {
  // The results of an earlier run are dropped, so run() can be called again on the same object;
  // loadDesign clears the roster and the materials.
  problems_.clear();
  pending_.clear();
  hunts_.clear();
  scoutBaits_.clear();
  languages_.clear();
  loadDesign();
  for (int L : rules_.languages) {
    // A list whose file failed to load stays empty, and the checks below treat it as a list with
    // no records.
    Language lang;
    if (auto v = load<ArmorInfo>(CataloguePaths::armorInfo(L))) lang.armor = *v;
    if (auto v = load<WeaponInfo>(CataloguePaths::weaponInfo(L))) lang.weapons = *v;
    if (auto v = load<ConsumableInfo>(CataloguePaths::consumableInfo(L))) lang.consumables = *v;
    if (auto v = load<BaitInfo>(CataloguePaths::baitInfo(L))) lang.baits = *v;
    if (auto v = load<bookInfo>(CataloguePaths::bookInfo(L))) lang.book = *v;
    if (kTableFiles.count(L) == 0) {
      problem("OtherItems", "language " + std::to_string(L), "the game knows no table file for this language");
    } else if (auto v = load<languageInfo>(CataloguePaths::language(kTableFiles.at(L)))) {
      lang.table = *v;
    }
    // Stored even when some of its files failed, so languages_.at(first) below finds an entry.
    languages_[L] = std::move(lang);
  }
  // These three wait until the languages are loaded: checkRoster takes the number of armour sets
  // from them and checkMaterials the recipes.
  checkRoster();
  checkMaterials();
  checkEffects();
  // The reference for comparison is the first language named in the rules, so that list must not
  // be empty. languages_ is a map sorted by number, so its begin(), used by several checks, is the
  // same language only when the rules name the lowest number first.
  const int first = rules_.languages.front();
  for (const auto& [L, lang] : languages_) {
    checkCatalogues(L, lang);
    checkBook(L, lang);
    checkTable(L, lang);
    if (L != first) checkLanguagesAgree(L, lang, languages_.at(first));
  }
  checkHunts();
  checkScouting();
  checkBaitBook();
  checkStory();
  return problems_;
}

// ---------------------------------------------------------------- design tables

void ContentValidator::loadDesign() {
  roster_.clear();
  materials_.clear();
  if (auto v = load<MonsterRecord>("OtherItems/MonsterRoster")) roster_ = *v;
  // Only the indices are kept for the checks that look a material up; checkMaterials loads the
  // records again for their other fields.
  if (auto v = load<MaterialRecord>("OtherItems/MaterialInfo"))
    for (const MaterialRecord& m : *v) materials_.insert(m.Index);
}

// Returns the first match or null. The pointer leads into roster_ and is valid until the roster is
// loaded again.
const MonsterRecord* ContentValidator::monsterByPrefab(const std::string& prefab) const {
  for (const MonsterRecord& m : roster_)
    if (m.prefab == prefab) return &m;
  return nullptr;
}

// An empty minionPrefab means that the monster calls in nothing, so it is passed over and an empty
// name never matches. Several monsters may share a minion; the first one found is returned, which
// is enough for the caller's test against null.
const MonsterRecord* ContentValidator::monsterByMinion(const std::string& prefab) const {
  for (const MonsterRecord& m : roster_)
    if (!m.minionPrefab.empty() && m.minionPrefab == prefab) return &m;
  return nullptr;
}

// Tests each record alone and, through the counters and sets filled along the way, the roster as a
// whole: prefabs used twice, gear unlocked twice and the least number of monsters per class.
void ContentValidator::checkRoster() {
  const std::string file = "OtherItems/MonsterRoster.json";
  // Taken from the lowest-numbered language. Set 0 is not one that a monster may unlock, so with
  // 30 sets the permitted Craftable values are 1 to 29.
  const std::size_t sets = languages_.empty() ? 0 : languages_.begin()->second.armor.size();
  std::map<std::string, int> kinds;
  std::set<std::string> prefabs;
  std::map<int, std::string> craftables;
  for (std::size_t i = 0; i < roster_.size(); ++i) {
    const MonsterRecord& m = roster_[i];
    const std::string rec = "index " + std::to_string(i) + " (" + m.name + ")";
    // Position and index must agree because materials, hunt targets and book entries use the index
    // directly to address roster_.
    if (m.index != static_cast<int>(i)) problem(file, rec, "index " + std::to_string(m.index) + " at this position");
    if (m.name.empty()) problem(file, rec, "has no name");
    if (std::find(std::begin(kKinds), std::end(kKinds), m.kind) == std::end(kKinds))
      problem(file, rec, "class \"" + m.kind + "\" is not Small, Mid, Big or Legendary");
    // An unknown class is counted under its own name as well and so helps none of the four
    // minimums below.
    ++kinds[m.kind];
    if (m.star < 1 || m.star > 6) problem(file, rec, "star tier " + std::to_string(m.star) + " is not a book page 1-6");
    if (m.kind == "Legendary" && m.star != 6) problem(file, rec, "a legendary monster belongs on the six-star page");
    if (m.prefab.rfind("Monsters/", 0) != 0) problem(file, rec, "prefab \"" + m.prefab + "\" is not under Monsters/");
    // monsterByPrefab returns the first match, so with a shared prefab the hunts could not tell
    // the two monsters apart.
    if (!prefabs.insert(m.prefab).second) problem(file, rec, "prefab " + m.prefab + " is used by another kind");
    if (!m.minionPrefab.empty() && m.kind != "Mid") problem(file, rec, "only mid-size monsters call in minions");
    if (!m.minionPrefab.empty() && m.minionPrefab.rfind("Monsters/Minions/", 0) != 0)
      problem(file, rec, "minion prefab \"" + m.minionPrefab + "\" is not under Monsters/Minions/");
    if (m.hp <= 0) problem(file, rec, "hit points " + std::to_string(m.hp));
    if (m.moneyReward < 0) problem(file, rec, "negative money");
    if (m.NumItemToDrop < 1 || m.dropableItems.empty())
      problem(file, rec,
              "drops nothing (NumItemToDrop " + std::to_string(m.NumItemToDrop) + ", " +
                  std::to_string(m.dropableItems.size()) + " table entries)");
    for (int e : m.dropableItems) {
      // A drop entry packs its chance and its material as chance * 1000 + material: 45012 is a
      // chance of 45 for material 12. The bound lets 100999 through and refuses 101000.
      if (e < 0 || e / 1000 > 100) problem(file, rec, "drop entry " + std::to_string(e) + " has a chance above 100");
      if (!materialExists(e % 1000))
        problem(file, rec,
                "drop entry " + std::to_string(e) + " names material " + std::to_string(e % 1000) +
                    ", which does not exist");
    }
    if (m.maps.empty()) problem(file, rec, "lives on no map");
    for (int map : m.maps)
      if (rules_.huntBound.count(map) == 0) problem(file, rec, "map " + std::to_string(map) + " does not exist");
    if (m.kind == "Small" && m.Craftable != 0)
      problem(file, rec, "a small monster unlocks gear " + std::to_string(m.Craftable) + "; small monsters keep 0");
    // Beyond the range test, no two monsters may unlock the same gear. emplace does not overwrite,
    // so on a duplicate the map still holds the first owner, whose name the message gives.
    if (m.kind != "Small") {
      if (m.Craftable < 1 || m.Craftable >= static_cast<int>(sets))
        problem(file, rec,
                "Craftable " + std::to_string(m.Craftable) + " is not an armour set and bow (1 to " +
                    std::to_string(static_cast<int>(sets) - 1) + ")");
      else if (!craftables.emplace(m.Craftable, m.name).second)
        problem(file, rec, "Craftable " + std::to_string(m.Craftable) + " is also " + craftables[m.Craftable] + "'s");
    }
  }
  const std::pair<const char*, int> minimum[] = {
      {"Small", rules_.minSmall}, {"Mid", rules_.minMid}, {"Big", rules_.minBig}, {"Legendary", rules_.minLegendary}};
  // operator[] yields 0 for a class that no monster has, so an absent class falls short of its
  // minimum like a thin one.
  for (const auto& [kind, least] : minimum)
    if (kinds[kind] < least)
      problem(file, "roster", std::to_string(kinds[kind]) + " " + kind + " kinds, fewer than " + std::to_string(least));
}

// Ties materials to both ends of their use: the monster named in a record must have the material
// in its drop table, and at least one recipe must ask for it.
void ContentValidator::checkMaterials() {
  const std::string file = "OtherItems/MaterialInfo.json";
  std::set<int> used;
  if (!languages_.empty()) {
    // One language is enough for collecting recipes, since checkLanguagesAgree reports recipes
    // that differ between languages.
    const Language& lang = languages_.begin()->second;
    auto collect = [&used](const std::string& text) {
      for (const auto& r : Codes::decodeMaterial(text))
        for (const auto& [m, n] : r.materials) used.insert(m);
    };
    for (const ArmorInfo& a : lang.armor) collect(a.Material);
    for (const WeaponInfo& w : lang.weapons) collect(w.Material);
    for (const ConsumableInfo& c : lang.consumables) collect(c.Material);
  }
  auto records = load<MaterialRecord>("OtherItems/MaterialInfo");
  if (!records) return;
  for (std::size_t i = 0; i < records->size(); ++i) {
    const MaterialRecord& m = (*records)[i];
    const std::string rec = "Index " + std::to_string(m.Index) + " (" + m.Name + ")";
    if (m.Index != static_cast<int>(i)) problem(file, rec, "at position " + std::to_string(i));
    if (m.Index >= kMoney) problem(file, rec, "material indices stay below 327, the key of money");
    // The range test comes first because the else branch addresses roster_ with this number.
    if (m.Monster < 0 || m.Monster >= static_cast<int>(roster_.size())) {
      problem(file, rec, "dropped by monster " + std::to_string(m.Monster) + ", which does not exist");
    } else {
      const auto& drops = roster_[m.Monster].dropableItems;
      // The remainder strips the chance from the entry, so 45012 counts as a drop of material 12.
      if (std::none_of(drops.begin(), drops.end(), [&m](int e) { return e % 1000 == m.Index; }))
        problem(file, rec, "is not in " + roster_[m.Monster].name + "'s drop table");
    }
    if (used.count(m.Index) == 0) problem(file, rec, "no recipe uses it");
  }
}

void ContentValidator::checkEffects() {
  const std::string file = "OtherItems/ItemEffects.json";
  auto effects = load<ItemEffectRecord>("OtherItems/ItemEffects");
  if (!effects) return;
  // The number comes from the rules, as it does for the consumables catalogue in checkCatalogues,
  // so the effects and each language's catalogue are held to one count.
  if (static_cast<int>(effects->size()) != rules_.consumables)
    problem(file, "file",
            std::to_string(effects->size()) + " effects for " + std::to_string(rules_.consumables) + " consumables");
  for (std::size_t i = 0; i < effects->size(); ++i) {
    const ItemEffectRecord& e = (*effects)[i];
    const std::string rec = "Index " + std::to_string(e.Index);
    if (e.Index != static_cast<int>(i)) problem(file, rec, "at position " + std::to_string(i));
    if (kEffects.count(e.Effect) == 0) problem(file, rec, "\"" + e.Effect + "\" is no effect the game knows");
    // " Coating" has 8 characters. The length test requires a name in front of it and also keeps
    // size() - 8 from wrapping around on short texts. For "Power Coating", 13 characters long, the
    // comparison starts at position 5.
    const bool coating = e.Effect.size() > 8 && e.Effect.compare(e.Effect.size() - 8, 8, " Coating") == 0;
    const bool inGroup = std::count(rules_.coatingGroup.begin(), rules_.coatingGroup.end(), e.Index) > 0;
    // The two answers must be equal: a coating belongs in the group, and an effect that is no
    // coating belongs outside it.
    if (coating != inGroup)
      problem(file, rec,
              coating ? "a coating outside the one-coating group could be carried beside another"
                      : "the one-coating group holds only coatings");
  }
}

// ---------------------------------------------------------------- catalogues of one language

void ContentValidator::checkRecipes(const std::string& file, const std::string& rec, const std::string& text,
                                    int expected) {
  // One recipe per level, separated by '|', each made of material-amount pairs and a closing
  // price: "3-2-7-1-500" asks for 2 of material 3, 1 of material 7 and a price of 500. expected is
  // the highest level plus one for gear, as level 0 has a recipe too, and 1 for a consumable.
  const auto recipes = Codes::split(text, '|');
  if (static_cast<int>(recipes.size()) != expected)
    problem(file, rec, std::to_string(recipes.size()) + " recipes for " + std::to_string(expected) + " levels");
  for (std::size_t k = 0; k < recipes.size(); ++k) {
    const std::string which = expected > 1 ? "recipe of level " + std::to_string(k) : "recipe";
    const auto parts = Codes::split(recipes[k], '-');
    std::vector<long long> v(parts.size());
    bool ok = true;
    // After the first bad part the remaining ones are no longer read and stay 0, so v may be used
    // only once ok is known to hold.
    for (std::size_t i = 0; i < parts.size(); ++i) ok = ok && integer(parts[i], v[i]);
    // Pairs plus one price make an odd number of parts. Refusing even numbers also refuses zero
    // parts, which is what makes v.back() below valid.
    if (!ok || parts.size() % 2 == 0) {
      problem(file, rec, which + " \"" + std::string(recipes[k]) + "\" is not material-amount pairs and a price");
      continue;
    }
    // The bound leaves the price out: with five parts i takes 0 and 2, and at 4 there is no
    // partner left.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
      if (!materialExists(static_cast<int>(v[i])))
        problem(file, rec, which + " names material " + std::to_string(v[i]) + ", which does not exist");
      if (v[i + 1] < 1) problem(file, rec, which + " asks for " + std::to_string(v[i + 1]) + " of a material");
    }
    if (v.back() < 0) problem(file, rec, which + " has a negative price");
  }
}

void ContentValidator::checkCatalogues(int L, const Language& lang) {
  const int english = 1;
  // Null when the rules do not include English. The calls to checkTexts below are then skipped,
  // and with them the search for placeholders.
  const Language* en = languages_.count(english) ? &languages_.at(english) : nullptr;
  const std::string armorFile = json(CataloguePaths::armorInfo(L));
  for (std::size_t i = 0; i < lang.armor.size(); ++i) {
    const ArmorInfo& a = lang.armor[i];
    const std::string rec = record(i);
    // Book entries and the roster's Craftable address this list by index, so a record has to stand
    // at the position it names.
    if (a.Index != static_cast<int>(i)) problem(armorFile, rec, "Index " + std::to_string(a.Index));
    // Defence is a whole base number followed by element entries: "40|F-5|I--3" is 40 with 5 for F
    // and -3 for I.
    const auto d = Codes::split(a.Defence, '|');
    long long n = 0;
    if (d.empty() || !integer(d[0], n)) problem(armorFile, rec, "Defence \"" + a.Defence + "\" has no base defence");
    for (std::size_t k = 1; k < d.size(); ++k) {
      std::string letter, value;
      // find() alone would accept a run of letters such as "IT", because it looks for a substring;
      // the length test restricts the entry to one letter.
      if (!letterValue(d[k], letter, value) || std::string("FITPAD").find(letter) == std::string::npos ||
          letter.size() != 1 || !integer(value, n))
        problem(armorFile, rec, "Defence entry \"" + std::string(d[k]) + "\" is not an element letter and a number");
    }
    // Gear needs exactly four numbers here, fractions allowed. x only receives each parsed value
    // and is not used further.
    const auto max = Codes::split(a.Max, '|');
    double x = 0;
    bool maxOk = max.size() == 4;
    for (const auto& p : max) maxOk = maxOk && real(p, x);
    if (!maxOk) problem(armorFile, rec, "Max \"" + a.Max + "\" is not four numbers");
    const auto fx = Codes::split(a.SpecialEffect, '|');
    if (fx.size() % 2 != 0) problem(armorFile, rec, "SpecialEffect \"" + a.SpecialEffect + "\" is not key-value pairs");
    // Keys stand at even positions with their values right after them, as in "ATK|5|CC|2". The
    // bound k + 1 skips a last key without a value, which the count test above has already
    // reported.
    for (std::size_t k = 0; k + 1 < fx.size(); k += 2) {
      if (kSetBonusKeys.count(std::string(fx[k])) == 0)
        problem(armorFile, rec, "set-bonus key \"" + std::string(fx[k]) + "\" is not one the game applies");
      if (!real(fx[k + 1], x)) problem(armorFile, rec, "set-bonus value \"" + std::string(fx[k + 1]) + "\"");
    }
    if (a.SpecialName.empty() != a.SpecialEffect.empty())
      problem(armorFile, rec, "a set bonus needs both SpecialName and SpecialEffect");
    // Levels count from 0, so a set whose highest level is 4 needs five recipes.
    checkRecipes(armorFile, rec, a.Material, Codes::decodeArmorMax(a.Max).maxLevel + 1);
    // The size test covers a language with more records than English. For English itself the list
    // is compared with its own texts, which checkTexts leaves out.
    if (en && i < en->armor.size()) checkTexts(L, armorFile, rec, {a.SpecialName}, {en->armor[i].SpecialName});
  }
  const std::string bowFile = json(CataloguePaths::weaponInfo(L));
  for (std::size_t i = 0; i < lang.weapons.size(); ++i) {
    const WeaponInfo& w = lang.weapons[i];
    const std::string rec = record(i);
    if (w.Index != static_cast<int>(i)) problem(bowFile, rec, "Index " + std::to_string(w.Index));
    const auto a = Codes::split(w.Attack, '|');
    long long n = 0;
    double x = 0;
    if (a.empty() || !integer(a[0], n)) problem(bowFile, rec, "Attack \"" + w.Attack + "\" has no base damage");
    for (std::size_t k = 1; k < a.size(); ++k) {
      std::string letter, value;
      // Bows know the attributes C, S and FT besides the six element letters. Their values may be
      // fractions, hence real() below, where armour asks for whole numbers. letter and value are
      // looked at only if letterValue succeeded.
      const bool known = letterValue(a[k], letter, value) &&
                         (letter == "C" || letter == "S" || letter == "FT" ||
                          (letter.size() == 1 && std::string("FITPAD").find(letter) != std::string::npos));
      if (!known || !real(value, x))
        problem(bowFile, rec, "Attack entry \"" + std::string(a[k]) + "\" is not an element or attribute and a number");
    }
    const auto max = Codes::split(w.Max, '|');
    bool maxOk = max.size() == 4;
    for (const auto& p : max) maxOk = maxOk && real(p, x);
    if (!maxOk) problem(bowFile, rec, "Max \"" + w.Max + "\" is not four numbers");
    checkRecipes(bowFile, rec, w.Material, Codes::decodeBowMax(w.Max).maxLevel + 1);
  }
  // A monster's Craftable unlocks a set and a bow under one number, so neither list may run longer
  // than the other.
  if (lang.armor.size() != lang.weapons.size())
    problem(bowFile, "file",
            std::to_string(lang.weapons.size()) + " bows for " + std::to_string(lang.armor.size()) +
                " armour sets: every index is a pair");

  const std::string itemFile = json(CataloguePaths::consumableInfo(L));
  if (static_cast<int>(lang.consumables.size()) != rules_.consumables)
    problem(itemFile, "file",
            std::to_string(lang.consumables.size()) + " consumables, not " + std::to_string(rules_.consumables));
  for (std::size_t i = 0; i < lang.consumables.size(); ++i) {
    const ConsumableInfo& c = lang.consumables[i];
    const std::string rec = record(i) + " (" + c.Name + ")";
    if (c.Index != static_cast<int>(i)) problem(itemFile, rec, "Index " + std::to_string(c.Index));
    if (c.Price <= 0) problem(itemFile, rec, "price " + std::to_string(c.Price));
    if (c.Name.empty() || c.Effect.empty()) problem(itemFile, rec, "needs a name and an effect text");
    // Consumables have no levels, so the whole text is one recipe and a '|' in it would count as a
    // second.
    checkRecipes(itemFile, rec, c.Material, 1);
    if (en && i < en->consumables.size())
      checkTexts(L, itemFile, rec, {c.Name, c.Effect}, {en->consumables[i].Name, en->consumables[i].Effect});
  }
  const std::string baitFile = json(CataloguePaths::baitInfo(L));
  // The same number bounds the bait indices accepted in the scouting tables.
  if (static_cast<int>(lang.baits.size()) != rules_.baits)
    problem(baitFile, "file", std::to_string(lang.baits.size()) + " baits, not " + std::to_string(rules_.baits));
  for (std::size_t i = 0; i < lang.baits.size(); ++i) {
    const BaitInfo& b = lang.baits[i];
    const std::string rec = record(i) + " (" + b.Name + ")";
    if (b.Index != static_cast<int>(i)) problem(baitFile, rec, "Index " + std::to_string(b.Index));
    if (b.Price <= 0) problem(baitFile, rec, "price " + std::to_string(b.Price));
    if (b.Name.empty() || b.Description.empty()) problem(baitFile, rec, "needs a name and a description");
    if (en && i < en->baits.size())
      checkTexts(L, baitFile, rec, {b.Name, b.Description}, {en->baits[i].Name, en->baits[i].Description});
  }
}

// texts and english run in parallel. Language 1 is English and is searched for placeholder words
// only; other languages must also differ from the English text and hold at least one character
// beyond ASCII. Empty texts are passed over here, so a caller that requires a text has to test for
// that itself.
void ContentValidator::checkTexts(int L, const std::string& file, const std::string& rec,
                                  const std::vector<std::string>& texts, const std::vector<std::string>& english) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& t = texts[i];
    if (t.empty()) continue;
    const std::string low = lower(t);
    for (const char* word : {"todo", "lorem", "placeholder", "fixme"})
      if (low.find(word) != std::string::npos) problem(file, rec, "\"" + t + "\" is a placeholder");
    // english may be shorter than texts, for instance when an English hunt header lacks a part;
    // the text then has nothing to be compared with.
    if (L == 1 || i >= english.size()) continue;
    if (t == english[i])
      problem(file, rec, "\"" + t + "\" is the English text, not a translation");
    else if (!hasNonAscii(t))
      problem(file, rec, "\"" + t + "\" has no characters of its language");
  }
}

// The language files repeat the numbers next to the translated texts, and those numbers must
// match. They are compared as written, so "5" and "5.0" count as different. A difference in length
// is reported once by count, and the loops then stop at the shorter list.
void ContentValidator::checkLanguagesAgree(int L, const Language& lang, const Language& first) {
  auto count = [this](const std::string& file, std::size_t n, std::size_t m) {
    if (n != m) problem(file, "file", std::to_string(n) + " records where the first language has " + std::to_string(m));
  };
  const std::string armorFile = json(CataloguePaths::armorInfo(L));
  count(armorFile, lang.armor.size(), first.armor.size());
  for (std::size_t i = 0; i < std::min(lang.armor.size(), first.armor.size()); ++i) {
    const ArmorInfo &a = lang.armor[i], &b = first.armor[i];
    // SpecialName is translated, so only its presence is compared: a set has a bonus in both
    // languages or in neither.
    if (a.Index != b.Index || a.Material != b.Material || a.Defence != b.Defence ||
        a.SpecialEffect != b.SpecialEffect || a.Max != b.Max || a.SpecialName.empty() != b.SpecialName.empty())
      problem(armorFile, record(i), "differs from the first language in more than its texts");
  }
  const std::string bowFile = json(CataloguePaths::weaponInfo(L));
  count(bowFile, lang.weapons.size(), first.weapons.size());
  for (std::size_t i = 0; i < std::min(lang.weapons.size(), first.weapons.size()); ++i) {
    const WeaponInfo &a = lang.weapons[i], &b = first.weapons[i];
    if (a.Index != b.Index || a.Material != b.Material || a.Attack != b.Attack || a.Max != b.Max)
      problem(bowFile, record(i), "differs from the first language");
  }
  const std::string itemFile = json(CataloguePaths::consumableInfo(L));
  count(itemFile, lang.consumables.size(), first.consumables.size());
  for (std::size_t i = 0; i < std::min(lang.consumables.size(), first.consumables.size()); ++i) {
    const ConsumableInfo &a = lang.consumables[i], &b = first.consumables[i];
    if (a.Index != b.Index || a.Price != b.Price || a.Material != b.Material)
      problem(itemFile, record(i), "differs from the first language in more than its texts");
  }
  const std::string baitFile = json(CataloguePaths::baitInfo(L));
  count(baitFile, lang.baits.size(), first.baits.size());
  for (std::size_t i = 0; i < std::min(lang.baits.size(), first.baits.size()); ++i)
    if (lang.baits[i].Index != first.baits[i].Index || lang.baits[i].Price != first.baits[i].Price)
      problem(baitFile, record(i), "differs from the first language in more than its texts");
  const std::string bookFile = json(CataloguePaths::bookInfo(L));
  count(bookFile, lang.book.size(), first.book.size());
  for (std::size_t i = 0; i < std::min(lang.book.size(), first.book.size()); ++i) {
    const bookInfo &a = lang.book[i], &b = first.book[i];
    // In types 2 and 5 drop is a list of picture numbers and must be identical; in types 1 and 3
    // it is a text and differs by language.
    if (a.type != b.type || a.index != b.index || ((a.type == 2 || a.type == 5) && a.drop != b.drop))
      problem(bookFile, record(i), "differs from the first language in more than its texts");
  }
  if (kTableFiles.count(L))
    count(json(CataloguePaths::language(kTableFiles.at(L))), lang.table.size(), first.table.size());
}

// An entry is identified by its type and index, not by its position. The English texts are
// nevertheless found by position, which works only while the languages keep their entries in one
// order; checkLanguagesAgree reports when they do not.
void ContentValidator::checkBook(int L, const Language& lang) {
  const std::string file = json(CataloguePaths::bookInfo(L));
  const Language* en = languages_.count(1) ? &languages_.at(1) : nullptr;
  std::set<std::pair<int, int>> keys;
  for (std::size_t i = 0; i < lang.book.size(); ++i) {
    const bookInfo& b = lang.book[i];
    const std::string rec = "type " + std::to_string(b.type) + " index " + std::to_string(b.index);
    if (!keys.insert({b.type, b.index}).second) problem(file, rec, "appears twice");
    if (b.name.empty() || b.effect.empty()) problem(file, rec, "needs a name and an effect text");
    for (const std::string* t : {&b.name, &b.effect, &b.drop})
      if (t->find('|') != std::string::npos) problem(file, rec, "\"" + *t + "\" holds '|', which splits the entry");
    // Reads drop as picture numbers separated by dashes, reports each unusable one and returns the
    // rest in their written order. limit is exclusive, and exists is a further test for numbers
    // within it.
    auto pictures = [&](const std::string& what, std::size_t limit, auto exists) {
      const auto parts = Codes::split(b.drop, '-');
      if (parts.size() > kBookPictures) problem(file, rec, std::to_string(parts.size()) + " pictures, more than 16");
      std::vector<int> out;
      for (const auto& p : parts) {
        long long v = 0;
        // The order of these tests matters: the value must be parsed and in range before it is
        // narrowed to int and passed to exists.
        if (!integer(p, v) || v < 0 || static_cast<std::size_t>(v) >= limit || !exists(static_cast<int>(v)))
          problem(file, rec, "picture \"" + std::string(p) + "\" is no " + what);
        else
          out.push_back(static_cast<int>(v));
      }
      return out;
    };
    switch (b.type) {
      case 1:
        if (b.index < 0 || b.index >= static_cast<int>(lang.consumables.size()))
          problem(file, rec, "no consumable has this index");
        else if (b.name != lang.consumables[b.index].Name)
          problem(file, rec,
                  "\"" + b.name + "\" is not the consumable's name \"" + lang.consumables[b.index].Name + "\"");
        if (b.drop.empty()) problem(file, rec, "has no second text");
        break;
      case 2: {
        if (b.index < 0 || b.index >= static_cast<int>(lang.baits.size()))
          problem(file, rec, "no bait has this index");
        else if (b.name != lang.baits[b.index].Name)
          problem(file, rec, "\"" + b.name + "\" is not the bait's name \"" + lang.baits[b.index].Name + "\"");
        if (b.drop.empty()) problem(file, rec, "attracts no monster");
        // Only the numbers themselves are tested here; whether they are the right monsters is for
        // checkBaitBook, once the scouting tables have been read.
        pictures("monster", roster_.size(), [](int) { return true; });
        break;
      }
      case 3:
        if (b.index < 0 || b.index >= rules_.bookSkills) problem(file, rec, "no skill picture has this index");
        if (b.drop.empty()) problem(file, rec, "has no second text");
        break;
      case 4:
        // The range tests come first so that the lookup of the set is valid. The name is then
        // compared within the same language, not with English.
        if (b.index < 0 || b.index >= static_cast<int>(lang.armor.size()) || lang.armor[b.index].SpecialName.empty())
          problem(file, rec, "no armour set with a set bonus has this index");
        else if (b.name != lang.armor[b.index].SpecialName)
          problem(file, rec, "\"" + b.name + "\" is not the set bonus \"" + lang.armor[b.index].SpecialName + "\"");
        break;
      case 5: {
        if (b.index < 0 || b.index >= static_cast<int>(roster_.size())) {
          problem(file, rec, "no monster has this index");
          // Leaves the case early, because what follows needs the roster record.
          break;
        }
        const MonsterRecord& m = roster_[b.index];
        // The roster holds one name per monster, the English one, so other languages are not
        // compared with it.
        if (L == 1 && b.name != m.name) problem(file, rec, "\"" + b.name + "\" is not the roster's " + m.name);
        // "-1" marks an entry that shows no materials; it is accepted without a look at the drop
        // table.
        if (b.drop == "-1") break;
        // The material part of a drop entry has three digits, so 1000 is its natural bound;
        // materialExists then decides.
        const auto shown = pictures("material", 1000, [this](int v) { return materialExists(v); });
        std::vector<int> drops;
        for (int e : m.dropableItems) drops.push_back(e % 1000);
        // Two lists are compared, so order and repetition count: drops 45012 and 30007 must be
        // shown as "12-7", and "7-12" is reported.
        if (shown != drops)
          problem(file, rec, "shows materials " + join(shown, "-") + " but " + m.name + " drops " + join(drops, "-"));
        break;
      }
      default: problem(file, rec, "type " + std::to_string(b.type) + " is not 1 to 5");
    }
    if (en && i < en->book.size()) {
      std::vector<std::string> texts{b.name, b.effect}, english{en->book[i].name, en->book[i].effect};
      // For consumables and skills drop is prose and needs a translation. The number lists of the
      // other types are the same in each language and would be mistaken for untranslated English.
      if (b.type == 1 || b.type == 3) {
        texts.push_back(b.drop);
        english.push_back(en->book[i].drop);
      }
      checkTexts(L, file, rec, texts, english);
    }
  }
  // Requires an entry for each index from 0 to n - 1, while the loop above refuses entries outside
  // these ranges, so together they demand an exact match.
  auto every = [&](int type, int n, const std::string& what) {
    for (int i = 0; i < n; ++i)
      if (keys.count({type, i}) == 0)
        problem(file, "type " + std::to_string(type) + " index " + std::to_string(i),
                "missing: every " + what + " has an entry");
  };
  every(1, static_cast<int>(lang.consumables.size()), "consumable");
  every(2, static_cast<int>(lang.baits.size()), "bait");
  every(3, rules_.bookSkills, "skill picture");
  every(5, static_cast<int>(roster_.size()), "monster");
  // Type 4 has gaps, since sets without a bonus have no entry; it is therefore walked by set and
  // not through every.
  for (std::size_t i = 0; i < lang.armor.size(); ++i)
    if (!lang.armor[i].SpecialName.empty() && keys.count({4, static_cast<int>(i)}) == 0)
      problem(file, "type 4 index " + std::to_string(i), "missing: set bonus " + lang.armor[i].SpecialName);
}

// Makes two passes: first the cells in readCells must exist and hold a text, then each cell of the
// table, listed or not, is searched for placeholders and missing translations.
void ContentValidator::checkTable(int L, const Language& lang) {
  if (kTableFiles.count(L) == 0) return;
  const std::string file = json(CataloguePaths::language(kTableFiles.at(L)));
  const Language* en = languages_.count(1) ? &languages_.at(1) : nullptr;
  for (const Cell& c : readCells()) {
    const std::string rec = "row " + std::to_string(c.row) + " Ingame" + std::to_string(c.col);
    if (c.row >= static_cast<int>(lang.table.size())) {
      problem(file, rec, "missing (" + c.role + ")");
      continue;
    }
    if (cellText(lang.table[c.row], c.col).empty()) problem(file, rec, "is empty (" + c.role + ")");
  }
  for (std::size_t r = 0; r < lang.table.size(); ++r)
    for (int col = 1; col <= 6; ++col) {
      // Without an English counterpart the comparison text is empty. It then matches nothing, as
      // checkTexts skips empty cells, but the test for characters of the language still applies.
      const std::string english = en && r < en->table.size() ? cellText(en->table[r], col) : "";
      checkTexts(L, file, "row " + std::to_string(r) + " Ingame" + std::to_string(col), {cellText(lang.table[r], col)},
                 {english});
    }
}

// ---------------------------------------------------------------- hunts

void ContentValidator::checkHunts() {
  // Takes each map's common file first and then its hunts, because checkHunt adds the common
  // monsters to a hunt's own. If the common file is missing, the hunts are still checked, with
  // their own monsters alone.
  std::map<int, int> maps = rules_.huntBound;
  // The bound is exclusive, so 2 yields hunt 1 alone. The map is added to a copy, which keeps it
  // out of checkScouting, where only the maps of huntBound need a table.
  maps[rules_.tutorialMap] = 2;  // the tutorial is hunt 1 of the training ground
  for (const auto& [map, bound] : maps) {
    const std::string commonPath = CataloguePaths::mapCommonMonsters(map);
    auto common = load<HuntMonsterInfo>(commonPath);
    std::vector<HuntMonsterInfo> shared;
    if (common) {
      if (common->empty()) problem(json(commonPath), "file", "has no header record");
      // Starts at 1 because record 0 is the header.
      for (std::size_t k = 1; k < common->size(); ++k) {
        const HuntMonsterInfo& m = (*common)[k];
        const std::string rec = record(k) + " (" + m.prefabName + ")";
        if (map == rules_.tutorialMap)
          problem(json(commonPath), rec, "a kill in the tutorial hunt would end it as a won hunt");
        else if (m.zPos == 0)
          problem(json(commonPath), rec, "a main monster here stands in every hunt of the map");
        shared.push_back(m);
      }
      // Records of the common file are checked once here; the hunts only add them up.
      Hunt only;
      // An empty file has no header to step over, and begin() + 1 would then lie beyond the end.
      only.monsters.assign(common->begin() + (common->empty() ? 0 : 1), common->end());
      checkHuntMonsters(json(commonPath), only);
    }
    for (int local = 1; local < bound; ++local) checkHunt(map, local, shared);
  }
}

// Decodes the header into a Hunt, checks the records and weighs the targets against the monsters
// present. The early returns leave the hunt out of hunts_, so scouting rows and story rows that
// name it are reported as well.
void ContentValidator::checkHunt(int map, int local, const std::vector<HuntMonsterInfo>& common) {
  const std::string path = CataloguePaths::huntMonsters(map, local);
  const std::string file = json(path);
  auto own = load<HuntMonsterInfo>(path);
  if (!own) return;
  if (own->empty()) {
    problem(file, "file", "has no header record");
    return;
  }
  const std::string header = "record 0 (header)";
  Hunt hunt;
  // The header reuses the fields of a monster record: xPos is the difficulty, yPos the packed
  // counts, and prefabName the texts and targets in the form name/message/target/target.
  const HuntMonsterInfo& h = own->front();
  hunt.difficulty = static_cast<int>(h.xPos);
  if (!integral(h.xPos)) problem(file, header, "difficulty " + std::to_string(h.xPos) + " is not a whole number");
  // Tested before the conversion below, so that only a whole, non-negative number that a float
  // holds exactly gets decoded.
  if (!integral(h.yPos) || h.yPos < 0 || h.yPos >= kFloatExact) {
    problem(file, header, "counts " + std::to_string(h.yPos) + " are not a whole number a float holds exactly");
  } else {
    // The digit 0 separates the counts: 203 means 2 and 3. Joining the decoded counts with 0 again
    // must give the same digits, which exposes a count such as 10, whose own 0 is read as a
    // separator. A plain 0 stands for no counts.
    const std::string packed = std::to_string(static_cast<long long>(h.yPos));
    for (const auto& part : Codes::split(packed, '0')) hunt.counts.push_back(std::stoi(std::string(part)));
    if (join(hunt.counts, "0") != packed && !(hunt.counts.empty() && packed == "0"))
      problem(file, header,
              "counts " + packed + " do not decode cleanly: a count contains the digit 0 (the game reads " +
                  (hunt.counts.empty() ? std::string("none") : join(hunt.counts, ", ")) + ")");
  }
  for (int L : rules_.languages) {
    const std::string textPath = CataloguePaths::huntTexts(L, map, local);
    // Language 1 reuses the records already loaded; the others have a text file of their own, of
    // which only the header is used here.
    std::optional<std::vector<HuntMonsterInfo>> texts = L == 1 ? own : load<HuntMonsterInfo>(textPath);
    if (!texts) continue;
    if (texts->empty()) {
      problem(json(textPath), "file", "has no header record");
      continue;
    }
    const auto parts = Codes::split(texts->front().prefabName, '/');
    if (parts.size() < 2) {
      problem(json(textPath), header, "\"" + texts->front().prefabName + "\" is not name/message/targets");
      continue;
    }
    std::vector<int> targets;
    // Parts 0 and 1 are name and message, the targets start at 2. A '/' inside a text shifts the
    // parts, and a piece of prose then turns up where a number belongs.
    for (std::size_t i = 2; i < parts.size(); ++i) {
      long long v = 0;
      if (!integer(parts[i], v))
        problem(json(textPath), header,
                "target \"" + std::string(parts[i]) + "\" is not a picture index (a '/' in the name or message?)");
      else
        targets.push_back(static_cast<int>(v));
    }
    // The first language of the rules comes first in this loop and sets the targets; the later
    // ones are compared with them.
    if (L == rules_.languages.front()) {
      hunt.targets = targets;
    } else if (targets != hunt.targets) {
      problem(json(textPath), header,
              "targets " + join(targets, ", ") + " differ from the first language's " + join(hunt.targets, ", "));
    }
    // The language-1 file is the monsters file: its header carries the English texts.
    std::vector<std::string> english;
    const auto ep = Codes::split(own->front().prefabName, '/');
    for (std::size_t i = 0; i < std::min<std::size_t>(2, ep.size()); ++i) english.emplace_back(ep[i]);
    checkTexts(L, json(textPath), header, {std::string(parts[0]), std::string(parts[1])}, english);
  }
  hunt.monsters.assign(own->begin() + 1, own->end());
  // Run before the common monsters are added, so that their records are not reported again for
  // each hunt and the record numbers fit this file.
  checkHuntMonsters(file, hunt);
  hunt.monsters.insert(hunt.monsters.end(), common.begin(), common.end());

  const bool tutorial = map == rules_.tutorialMap;
  if (tutorial) {
    if (!hunt.targets.empty() || own->size() > 1)
      problem(file, header, "the tutorial hunt has no targets and no monsters: a kill would end it as won");
  } else if (hunt.targets.empty() || hunt.targets.size() > 3) {
    problem(file, header, std::to_string(hunt.targets.size()) + " targets; a hunt shows 1 to 3");
  }
  // Counts and targets pair up by position. More counts than targets are accepted, fewer are not.
  if (hunt.counts.size() < hunt.targets.size())
    problem(file, header,
            std::to_string(hunt.counts.size()) + " counts for " + std::to_string(hunt.targets.size()) + " targets");
  int maxStar = 0;
  bool legendary = false;
  // How many of each monster the hunt can provide, by roster index: a main monster (category 0)
  // gives one, a spawner (category 2) gives the last digit of yPos, so 123 gives 3. Minions are
  // not counted.
  std::map<int, int> available;
  for (const HuntMonsterInfo& m : hunt.monsters) {
    const MonsterRecord* r = monsterByPrefab(m.prefabName);
    if (!r) continue;
    if (m.zPos == 0) available[r->index] += 1;
    if (m.zPos == 2) available[r->index] += static_cast<int>(m.yPos) % 10;
  }
  for (std::size_t i = 0; i < hunt.targets.size(); ++i) {
    const int t = hunt.targets[i];
    // Must come before the roster lookup below; a target out of range takes no part in the star
    // and count tests either.
    if (t < 0 || t >= static_cast<int>(roster_.size())) {
      problem(file, header,
              "target " + std::to_string(t) + " is not a monster picture index (0 to " +
                  std::to_string(static_cast<int>(roster_.size()) - 1) + ")");
      continue;
    }
    const MonsterRecord& m = roster_[t];
    maxStar = std::max(maxStar, m.star);
    legendary = legendary || m.kind == "Legendary";
    if (std::count(m.maps.begin(), m.maps.end(), map) == 0)
      problem(file, header, m.name + " is a target but does not live on map " + std::to_string(map));
    if (i < hunt.counts.size() && available[t] < hunt.counts[i])
      problem(file, header,
              m.name + ": " + std::to_string(hunt.counts[i]) + " to hunt but the hunt places or spawns " +
                  std::to_string(available[t]));
  }
  // maxStar stays 0 when no target was valid, and there is then nothing to measure the difficulty
  // against.
  if (!tutorial && maxStar > 0) {
    // The difficulty may equal the highest star among the targets or lie one above it, with 5 as
    // the ceiling: 3 stars allow 3 or 4, and 5 stars allow only 5. A legendary target calls for
    // exactly 6.
    const int top = legendary ? 6 : std::min(maxStar + 1, 5);
    const int low = legendary ? 6 : maxStar;
    if (hunt.difficulty < low || hunt.difficulty > top)
      problem(file, header,
              "difficulty " + std::to_string(hunt.difficulty) + " for targets of up to " + std::to_string(maxStar) +
                  " stars (expected " + std::to_string(low) + (top != low ? " to " + std::to_string(top) : "") + ")");
  }
  // The first entry of category 1 in the merged list. The hunt's own records stand before the
  // common ones, so a minion from the common file counts only if the hunt lists none.
  std::string firstMinion;
  for (const HuntMonsterInfo& m : hunt.monsters)
    if (m.zPos == 1) {
      firstMinion = m.prefabName;
      break;
    }
  // Each main monster that calls in minions is held to the same first entry, so two of them can
  // share a hunt only if they use the same minion.
  for (const HuntMonsterInfo& m : hunt.monsters) {
    const MonsterRecord* r = m.zPos == 0 ? monsterByPrefab(m.prefabName) : nullptr;
    if (r && !r->minionPrefab.empty() && firstMinion != r->minionPrefab)
      problem(file, header,
              r->name + " calls in minions: the first minion entry must be " + r->minionPrefab + " (it is " +
                  (firstMinion.empty() ? std::string("missing") : firstMinion) + ")");
  }
  // Stored even if problems were reported, so that scouting and story rows naming this hunt still
  // find it. hunt is moved from and not used afterwards.
  hunts_[map][local] = std::move(hunt);
}

void ContentValidator::checkHuntMonsters(const std::string& file, const Hunt& hunt) {
  for (std::size_t k = 0; k < hunt.monsters.size(); ++k) {
    const HuntMonsterInfo& m = hunt.monsters[k];
    // The list comes without its header, so position k is record k + 1 of the file.
    const std::string rec = record(k + 1) + " (" + m.prefabName + ")";
    if (m.prefabName.empty()) {
      problem(file, rec, "names no prefab");
      continue;
    }
    if (m.zPos != 0 && m.zPos != 1 && m.zPos != 2)
      problem(file, rec, "category " + std::to_string(m.zPos) + " is not 0, 1 or 2");
    const MonsterRecord* r = monsterByPrefab(m.prefabName);
    // Minions are not in the roster under their own prefab but as the minionPrefab of another
    // monster, so r is normally null for them and is not consulted.
    if (m.zPos == 1) {
      if (!monsterByMinion(m.prefabName)) problem(file, rec, "no monster of the roster calls in this minion");
    } else if (!r) {
      problem(file, rec, "names no monster of the roster");
    } else if (m.zPos == 2) {
      if (r->kind != "Small") problem(file, rec, "spawners bring small monsters; " + r->name + " is " + r->kind);
      // A spawner packs its numbers into decimal digits. In xPos the last two digits are the start
      // chance and the two before them its rise: 20510 starts at 10 and rises by 5. In yPos the
      // last digit is how many it brings.
      const long long x = static_cast<long long>(m.xPos), y = static_cast<long long>(m.yPos);
      if (!integral(m.xPos) || !integral(m.yPos) || x < 0 || y < 0 || x > 999999 || y > 999)
        problem(file, rec, "spawner numbers must be whole: chance (D I P) and timing (T N)");
      else if (y % 10 == 0)
        problem(file, rec, "spawns nothing (N = 0)");
      else if (x % 100 == 0 && (x / 100) % 100 == 0)
        problem(file, rec, "never spawns (start chance and rise both 0)");
    }
    // A path is required once its class folder exists (unless that folder is still being
    // filled); hunts of a class with none are refused.
    const std::filesystem::path prefab(m.prefabName);
    const bool filling = rules_.foldersBeingFilled.count(prefab.parent_path().generic_string()) > 0;
    if (std::filesystem::is_directory(root_ / prefab.parent_path()) && !filling) {
      if (!std::filesystem::exists(root_ / (m.prefabName + ".prefab")))
        problem(file, rec, "prefab " + m.prefabName + ".prefab is missing though its folder exists");
    } else if (!std::filesystem::exists(root_ / (m.prefabName + ".prefab"))) {
      // The class folder does not exist yet or is listed as being filled, so the prefab is noted
      // as outstanding and not reported as a problem.
      pending_.insert(m.prefabName);
    }
  }
}

// ---------------------------------------------------------------- scouting, baits, story

void ContentValidator::checkScouting() {
  // For each scout type, the sets of classes it draws from. One row of any class in the set, with
  // a positive chance for that type, is enough: the second group of type 1 is served by either a
  // Small or a Mid.
  const std::map<int, std::vector<std::set<std::string>>> groups = {{1, {{"Small"}, {"Small", "Mid"}, {"Mid", "Big"}}},
                                                                    {2, {{"Small", "Mid"}, {"Mid", "Big"}, {"Big"}}},
                                                                    {3, {{"Small"}, {"Big", "Legendary"}}}};
  for (const auto& [map, bound] : rules_.huntBound) {
    const std::string path = CataloguePaths::scoutTable(map);
    const std::string file = json(path);
    auto rows = load<ScoutInfo>(path);
    if (!rows) continue;
    std::set<int> found;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const ScoutInfo& s = (*rows)[i];
      const std::string rec = "row " + std::to_string(i) + " (" + s.Monster + ")";
      if (std::find(std::begin(kKinds), std::end(kKinds), s.MonsterType) == std::end(kKinds))
        problem(file, rec, "MonsterType \"" + s.MonsterType + "\" is not Small, Mid, Big or Legendary");
      for (float c : {s.baseChance, s.expertChance, s.masterChance})
        if (c < 0 || c > 1) problem(file, rec, "chance " + std::to_string(c) + " is not between 0 and 1");
      const MonsterRecord* monster = nullptr;
      for (const MonsterRecord& m : roster_)
        if (m.name == s.Monster) monster = &m;
      if (!monster)
        problem(file, rec, "names no monster of the roster");
      else if (monster->kind != s.MonsterType)
        problem(file, rec, s.Monster + " is " + monster->kind + ", not " + s.MonsterType);
      // HuntReference names hunts of this map by local number, separated by '|', so "3|12" means
      // hunts 3 and 12.
      for (const auto& part : Codes::split(s.HuntReference, '|')) {
        long long h = 0;
        // A hunt within the bound still fails if checkHunt did not store it, for example because
        // its file could not be loaded.
        if (!integer(part, h) || h < 1 || h >= bound || hunts_[map].count(static_cast<int>(h)) == 0) {
          problem(file, rec, "HuntReference " + std::string(part) + " is no hunt of map " + std::to_string(map));
          continue;
        }
        found.insert(static_cast<int>(h));
        const auto& targets = hunts_[map][static_cast<int>(h)].targets;
        if (monster && std::count(targets.begin(), targets.end(), monster->index) == 0)
          problem(file, rec,
                  "hunt " + std::string(part) + " of map " + std::to_string(map) + " does not target " + monster->name);
      }
      if (Codes::split(s.HuntReference, '|').empty()) problem(file, rec, "refers to no hunt");
      // "-1" marks a row whose chance no bait raises.
      if (s.singleBaitIncrease == "-1") continue;
      // Entries pair a bait with the chance it adds: "2-0.15|5-0.3" is 0.15 for bait 2 and 0.3 for
      // bait 5. Valid ones are gathered in scoutBaits_ across the maps, and only when the monster
      // is known.
      for (const auto& pair : Codes::split(s.singleBaitIncrease, '|')) {
        const auto bi = Codes::split(pair, '-');
        long long b = 0;
        double inc = 0;
        if (bi.size() != 2 || !integer(bi[0], b) || !real(bi[1], inc) || b < 0 || b >= rules_.baits || inc <= 0 ||
            inc > 1)
          problem(file, rec, "bait increase \"" + std::string(pair) + "\" is not a bait index and a fraction");
        else if (monster)
          scoutBaits_[static_cast<int>(b)].insert(monster->index);
      }
    }
    for (const auto& [type, list] : groups)
      for (std::size_t g = 0; g < list.size(); ++g) {
        const bool covered = std::any_of(rows->begin(), rows->end(), [&](const ScoutInfo& s) {
          // Each scout type reads its own column: base for 1, expert for 2, master for 3.
          const float chance = type == 1 ? s.baseChance : type == 2 ? s.expertChance : s.masterChance;
          return list[g].count(s.MonsterType) > 0 && chance > 0;
        });
        if (!covered) {
          std::string kinds;
          for (const auto& k : list[g]) kinds += (kinds.empty() ? "" : " or ") + k;
          problem(file, "scout type " + std::to_string(type) + " group " + std::to_string(g + 1),
                  "no " + kinds + " row with a positive chance: the draw would never end");
        }
      }
    for (const auto& [local, hunt] : hunts_[map])
      if (found.count(local) == 0)
        problem(file, "hunt " + std::to_string(local), "no row refers to it: scouting never finds it");
  }
}

// Looks at the lowest-numbered language only, since checkLanguagesAgree compares the lists of the
// others. Both sides are sets here, so order and repetition in the book do not matter.
void ContentValidator::checkBaitBook() {
  if (languages_.empty()) return;
  const int L = languages_.begin()->first;
  const std::string file = json(CataloguePaths::bookInfo(L));
  for (const bookInfo& b : languages_.begin()->second.book) {
    if (b.type != 2) continue;
    std::set<int> listed;
    for (const auto& p : Codes::split(b.drop, '-')) {
      long long v = 0;
      // Parts that are no number are dropped silently, because checkBook has already reported
      // them.
      if (integer(p, v)) listed.insert(static_cast<int>(v));
    }
    // operator[] gives an empty set for a bait that no scouting table mentions, so any monsters
    // the book lists for it are reported.
    const std::set<int>& drawn = scoutBaits_[b.index];
    if (listed != drawn) {
      std::vector<int> a(listed.begin(), listed.end()), d(drawn.begin(), drawn.end());
      problem(file, "type 2 index " + std::to_string(b.index),
              "lists monsters " + join(a, "-") + " but the scouting tables give this bait to " +
                  (d.empty() ? std::string("none") : join(d, "-")));
    }
  }
}

void ContentValidator::checkStory() {
  const std::string path = "OtherItems/tribeHuntProgress";
  const std::string file = json(path);
  StoryTable table;
  try {
    auto text = engine_->assets().load<TextAsset>(path);
    std::string error;
    // The table is one object around an array, not a list of records, so it is parsed as a
    // StoryTable instead of going through load(). On failure parsed is empty and error holds the
    // reason.
    auto parsed = JsonRecord::parse<StoryTable>(text->text, error);
    // Placed before the test of parsed, so the text is released on both paths.
    engine_->assets().unload(typeid(TextAsset), path);
    if (!parsed) {
      problem(file, "file", error);
      return;
    }
    table = *parsed;
  } catch (const AssetError& e) {
    problem(file, "file", e.what());
    return;
  }
  std::vector<StoryWalk::Row> rows;
  std::set<int> stages;
  for (std::size_t i = 0; i < table.tribeHuntProgress.size(); ++i) {
    const std::string& t = table.tribeHuntProgress[i];
    const std::string rec = "row " + std::to_string(i) + " (" + t + ")";
    const auto parts = Codes::split(t, '-');
    long long v[3] = {0, 0, 0};
    if (parts.size() != 3 || !integer(parts[0], v[0]) || !integer(parts[1], v[1]) || !integer(parts[2], v[2])) {
      problem(file, rec, "is not stage-code-number");
      // A malformed row is left out of rows and stages, so it neither takes part in the walk nor
      // counts as a hunt of its stage.
      continue;
    }
    const int stage = static_cast<int>(v[0]), code = static_cast<int>(v[1]), number = static_cast<int>(v[2]);
    if (std::count(rules_.storyStages.begin(), rules_.storyStages.end(), stage) == 0)
      problem(file, rec, "stage " + std::to_string(stage) + " is not a story stage");
    // The last digit of the code is the map and the rest is the local hunt: 124 is hunt 12 of map
    // 4, and 31 is hunt 3 of map 1.
    const int map = code % 10, local = code / 10;
    if (hunts_.count(map) == 0 || hunts_[map].count(local) == 0)
      problem(file, rec,
              "hunt code " + std::to_string(code) + " names no hunt (map " + std::to_string(map) + ", hunt " +
                  std::to_string(local) + ")");
    if (number < 1 || number > 9)
      problem(file, rec, "story number " + std::to_string(number) + " is not one digit 1-9");
    // Recorded even if the hunt code or number was refused, so a stage with one bad row is not
    // also reported as having none.
    stages.insert(stage);
    rows.push_back({stage, code, number});
  }
  for (int s : rules_.storyStages)
    if (stages.count(s) == 0) problem(file, "stage " + std::to_string(s), "has no story hunt");
  // The loop above judges rows one at a time; the walk judges them together, and its findings on
  // order and reachability become problems below.
  const StoryWalk::Result walk = StoryWalk::walk(rows);
  for (const std::string& f : walk.faults) problem(file, "story", f);
  if (!walk.reachesEnd) problem(file, "story", "no way through the stages reaches the random story hunts");
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (walk.offered.count(i) == 0)
      problem(file, "row " + std::to_string(i) + " (" + table.tribeHuntProgress[i] + ")",
              "the board never shows it: its number is always marked or three other rows come first");
}

}  // namespace tf
