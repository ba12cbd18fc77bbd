/*
 * Picks the craftable item with the smallest total shortage and derives from it the monsters worth
 * hunting. An update refreshes the book's tables first, then compares recipes with the materials
 * held, and finally rebuilds the lacking and wanted sets that the counting and ordering methods
 * read. Those methods therefore answer for the last update, not for the profile as it is now.
 */
#include "app/play/CraftGoal.h"

#include "game/data/Catalogue.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/TextParts.h"
#include "game/data/bookInfo.h"
#include "game/hub/Huntinfo.h"
#include "game/player/EquipmentCatalogues.h"
#include "game/player/PlayerState.h"

#include <algorithm>
#include <optional>

namespace tf::app {
namespace {

constexpr int kBaitEntry = 2, kMonsterEntry = 5;

// Empty parts and parts that are no number are dropped: "12--7" gives 12 and 7.
std::vector<int> numbers(const std::string& text) {
  std::vector<int> out;
  for (const std::string& part : TextParts::splitSkippingEmpty(text, '-'))
    if (const auto n = TextParts::number(part)) out.push_back(*n);
  return out;
}

// One item's shortage; total is the sum of the amounts in lacking and decides between candidates.
struct Candidate {
  std::string name;
  std::map<int, int> lacking;
  int total = 0;
};

// What the recipe of `code` (level x 100 + index) still lacks; none when it has no such level.
std::optional<Candidate> lackingFor(const std::string& kind, const std::string& recipes, int code,
                                    const std::map<int, int>& held) {
  const std::vector<CatalogueCodes::Recipe> levels = CatalogueCodes::decodeMaterial(recipes);
  // Code 203 means level 2 of catalogue index 3; the index part is the caller's to resolve.
  const std::size_t level = static_cast<std::size_t>(code / 100);
  if (level >= levels.size()) return std::nullopt;
  Candidate c{kind + " " + std::to_string(code), {}, 0};
  for (const auto& [m, n] : levels[level].materials) {
    const auto it = held.find(m);
    // Needing 5 and holding 2 leaves 3 short. A surplus of one material is skipped, so it never
    // offsets another's shortage.
    const int short_ = n - (it == held.end() ? 0 : it->second);
    if (short_ <= 0) continue;
    c.lacking[m] += short_;
    c.total += short_;
  }
  return c;
}

}  // namespace

void CraftGoal::readBook(Assets& assets, int language) {
  // The tables depend only on the language, so the book is loaded again only when that changes.
  if (bookLanguage_ == language) return;
  drops_.clear();
  draws_.clear();
  for (const bookInfo& b : Catalogue::load<bookInfo>(assets, "OtherItems/bookInfo" + std::to_string(language))) {
    if (b.type == kMonsterEntry) drops_[b.index] = numbers(b.drop);
    if (b.type == kBaitEntry) draws_[b.index] = numbers(b.drop);
  }
  bookLanguage_ = language;
}

void CraftGoal::update(Assets& assets, const EquipmentCatalogues& catalogues, const PlayerState& player) {
  readBook(assets, player.languageindex);
  const std::map<int, int> none;
  // A player without a material map counts as holding nothing.
  const std::map<int, int>& held = player.materialowned ? *player.materialowned : none;
  std::optional<Candidate> best;
  const auto consider = [&](const std::string& kind, const std::vector<int>& craftable, const std::vector<int>& owned,
                            const auto& catalogue) {
    for (int code : craftable) {
      const std::size_t index = static_cast<std::size_t>(code % 100);
      // The sign test comes first, so a negative code never reaches the catalogue with its wrapped
      // index.
      if (code < 0 || index >= catalogue.size() || std::count(owned.begin(), owned.end(), code)) continue;
      std::optional<Candidate> c = lackingFor(kind, catalogue[index].Material, code, held);
      // A recipe short of nothing is the crafting task's; the goal is one still to be gathered.
      if (c && c->total > 0 && (!best || c->total < best->total)) best = std::move(c);
    }
  };
  // Armour goes first and a candidate must be strictly better to replace it, so a tie with a bow
  // stays with the armour.
  consider("armour", player.craftableArmor, player.armorOWned, catalogues.armorCatalogue());
  consider("bow", player.craftableWpn, player.weaponOwned, catalogues.weaponCatalogue());
  lacking_.clear();
  wanted_.clear();
  what_.clear();
  // With no candidate the cleared sets stay empty, and any() is false.
  if (!best) return;
  lacking_ = best->lacking;
  what_ = best->name + " lacks";
  for (const auto& [m, n] : lacking_) what_ += " " + std::to_string(n) + " of material " + std::to_string(m);
  // One shared material is enough to make a monster wanted.
  for (const auto& [monster, materials] : drops_)
    if (std::any_of(materials.begin(), materials.end(), [&](int m) { return lacking_.count(m) > 0; }))
      wanted_.insert(monster);
}

// Counts list entries, so a monster listed twice as a target counts twice.
int CraftGoal::targetsDropping(const Huntinfo& hunt) const {
  return static_cast<int>(std::count_if(hunt.monsterIndex.begin(), hunt.monsterIndex.end(),
                                        [&](int monster) { return wanted_.count(monster) > 0; }));
}

int CraftGoal::drawnDropping(int bait) const {
  const auto it = draws_.find(bait);
  if (it == draws_.end()) return 0;
  return static_cast<int>(
      std::count_if(it->second.begin(), it->second.end(), [&](int monster) { return wanted_.count(monster) > 0; }));
}

// With no losses, a three-star hunt with two useful targets of three gives {0, 1, 1} and goes
// before a two-star hunt with one useless target, {0, 2, 1}.
std::array<int, 3> CraftGoal::huntOrder(const Huntinfo& hunt, int losses) const {
  const int dropping = targetsDropping(hunt);
  const int others = static_cast<int>(hunt.monsterIndex.size()) - dropping;
  return {losses, hunt.difficulty - dropping, others};
}

}  // namespace tf::app
