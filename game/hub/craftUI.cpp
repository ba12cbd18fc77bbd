/*
 * Runs the crafting lists on a few reused cards, which a drag carries from one end of the row to
 * the other to reach further entries. firstTimeLoad must come first: it binds the player's lists
 * and puts a tile on the cards. showEntry fills a card, and setInfo checks its recipe and leaves
 * the result in the card's tracker. craft repeats that check, takes what the tracker lists and
 * calls makeCrafted, which changes the player's pieces and redraws through switchItemTYpe. An
 * equipment code is the level times 100 plus the index, so 203 is piece 3 at level 2.
 */
#include "game/hub/craftUI.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/hub/ListSwitch.h"
#include "game/hub/RefusalShake.h"
#include "game/hub/craftMaterialFullfilled.h"
#include "game/hub/uiItemPanel.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/progressionManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tf {
namespace {
// Cards sit kGap apart, and one that gets further than kWrap above or below zero is moved to the
// other end.
constexpr float kGap = 215, kWrap = 432;
constexpr float kShakeTime = 1;
constexpr int kListSwitched = 14;  // the progress signal of a list button
constexpr int kFullStack = 2000;   // a bag stack this big is full: crafting starts a new one

// A card's children.
constexpr std::size_t kTileHolder = 0, kTracker = 1, kPrice = 5;
std::size_t groupOf(int type) { return static_cast<std::size_t>(type + 1); }  // 2 armour, 3 bow, 4 consumable
// Within the groups: the first and last requirement slots, the statistics' entries.
constexpr std::size_t kArmorSlots = 8, kArmorSlotsEnd = 14, kBowSlots = 10, kBowSlotsEnd = 16;
constexpr std::size_t kConsumableSlots = 1, kConsumableSlotsEnd = 7;
constexpr std::size_t kLastElement = 6, kSetBonus = 7, kFirstAttribute = 7, kLastAttribute = 9;
// Armour and bows share one icon list: a bow's element icons start at 6, and its attribute icons
// follow from 12.
constexpr std::size_t kBowElementIcons = 6, kIconC = 12, kIconS = 13, kIconFT = 14;
// A tile's children.
constexpr std::size_t kPicture = 1, kLevel = 2;

void setActive(GameObject* go, bool on) {
  if (go) go->setActive(on);
}
// The text on the object itself, or on its child 0 (an entry's label under its icon).
void setText(GameObject* go, const std::string& text) {
  if (!go) return;
  Text* t = go->getComponent<Text>();
  if (!t && go->child(0)) t = go->child(0)->getComponent<Text>();
  if (t) t->setText(text);
}
// An index outside the set leaves the old picture in place.
void setPicture(GameObject* go, const std::vector<std::shared_ptr<const Sprite>>& pictures, std::size_t index) {
  if (!go) return;
  if (Image* image = go->getComponent<Image>(); image && index < pictures.size()) image->setSprite(pictures[index]);
}
// A fraction as a whole percent, cut off the way the catalogue means it (0.12 is 12, not 11).
std::string percent(double fraction) { return std::to_string(static_cast<int>(std::trunc(fraction * 100 + 1e-4))); }

// What a card's requirements come to against what the player holds. The same material asked
// for twice, or money asked for as a material and as the price, counts as the sum.
class RequirementCheck {
 public:
  // held may be null, which counts as owning nothing.
  RequirementCheck(craftMaterialFullfilled& tracker, const std::map<int, int>* held) : t_(tracker), held_(held) {}

  // A null slot still claims its material, so a recipe longer than its row of slots is charged in
  // full. The text caps what is held at what is asked: 12 held for a need of 5 reads 5/5.
  void material(GameObject* slot, const std::vector<std::shared_ptr<const Sprite>>& pictures, int m, int n) {
    if (slot) {
      slot->setActive(true);
      setPicture(slot, pictures, static_cast<std::size_t>(std::max(m, 0)));
    }
    const std::optional<int> have = held(m);
    setText(slot, (have ? std::to_string(std::min(*have, n)) : "0") + "/" + std::to_string(n));
    claim(slot, m, n, have.value_or(0));
  }
  // Money goes through the same claims under its own key: 100 asked as a material and 50 as the
  // price need 150 in hand.
  void price(GameObject* group, int p) {
    setText(group, std::to_string(p));
    claim(group, ProfileDefaults::kMoneyKey, p, held(ProfileDefaults::kMoneyKey).value_or(0));
  }
  // The owned piece of the level below, part of an upgrade's price.
  void ownedPiece(GameObject* slot, const std::vector<std::shared_ptr<const Sprite>>& pictures, std::size_t picture,
                  bool owned) {
    if (slot) {
      slot->setActive(true);
      setPicture(slot, pictures, picture);
    }
    setText(slot, owned ? "1/1" : "0/1");
    // An owned piece is not entered in materialsConsumed, because makeCrafted replaces it in the
    // player's list instead of subtracting an amount.
    if (!owned) unmet(slot);
  }
  // A single unmet requirement blocks the craft until the tracker is cleared. A null object blocks
  // it too, with nothing to shake.
  void unmet(GameObject* shown) {
    t_.ableToCraft = false;
    if (shown) t_.shakeList.push_back(&shown->transform());
  }

 private:
  std::optional<int> held(int m) const {
    if (!held_) return std::nullopt;
    auto it = held_->find(m);
    return it == held_->end() ? std::nullopt : std::optional<int>(it->second);
  }
  // claimed_ holds what earlier requirements have set aside. With 10 held, a need of 6 leaves 4,
  // so a second need of 6 for the same material fails. A failed claim sets nothing aside.
  void claim(GameObject* shown, int m, int n, int have) {
    int& claimed = claimed_[m];
    if (have - claimed < n) return unmet(shown);
    claimed += n;
    t_.materialsConsumed.push_back({static_cast<float>(m), static_cast<float>(n)});
  }

  craftMaterialFullfilled& t_;
  const std::map<int, int>* held_;
  std::map<int, int> claimed_;
};

}  // namespace

void craftUI::reflect(Reflector& r) {
  r.field("home", home);
  r.field("itexBoxes", itexBoxes);
  r.field("armorItem", armorItem);
  r.field("items", items);
  r.field("equipments", equipments);
  r.field("materials", materials);
  r.field("icons", icons);
  r.field("uiItemPanel", uiItemPanel);
  r.cue("switchItemTYpe", &craftUI::switchItemTYpe);
  r.cue("craft", &craftUI::craft);
}

PlayerState* craftUI::player() const { return home && home->manager ? home->manager->getPlayer() : nullptr; }

// Gives null for any type without a craft list, so callers test the result first.
std::vector<int>* craftUI::list(int type) const {
  return type == kArmor        ? armorCraftable
         : type == kBow        ? weaponCraftable
         : type == kConsumable ? itemCraftable
                               : nullptr;
}

bool craftUI::canMoveforCraft(int index) const {
  const std::vector<int>* l = list(index);
  return l && l->size() > 3;
}

// Finds the tile that firstTimeLoad puts under the holder; a break anywhere in the chain gives
// null.
ItemUi* craftUI::tile(std::size_t card) const {
  if (card >= itexBoxes.size() || !itexBoxes[card]) return nullptr;
  GameObject* holder = itexBoxes[card]->gameObject().child(kTileHolder);
  GameObject* t = holder ? holder->child(0) : nullptr;
  return t ? t->getComponent<ItemUi>() : nullptr;
}

craftMaterialFullfilled* craftUI::tracker(std::size_t card) const {
  if (card >= itexBoxes.size() || !itexBoxes[card]) return nullptr;
  GameObject* t = itexBoxes[card]->gameObject().child(kTracker);
  return t ? t->getComponent<craftMaterialFullfilled>() : nullptr;
}

void craftUI::firstTimeLoad() {
  PlayerState* local = player();
  if (!local) return;
  // These pointers are renewed on every call with a player, even after the first, so that they
  // follow the player's current data. The pictures and cards below are set up once.
  armorCraftable = &local->craftableArmor;
  weaponCraftable = &local->craftableWpn;
  itemCraftable = &local->craftableitm;
  materialowned = local->materialowned ? &*local->materialowned : nullptr;
  if (loaded) return;
  // Pictures set in the scene win; then the equipment panel's, once it has them.
  const bool panelReady = uiItemPanel && uiItemPanel->loaded;
  if (items.empty()) items = panelReady ? uiItemPanel->items : home->manager->itemBar().items;
  if (equipments.empty()) equipments = panelReady ? uiItemPanel->equipments : home->equipment;
  if (materials.empty()) materials = home->manager->materials;
  canMove = canMoveforCraft(kArmor);
  // The rest places are recorded here for itemBoxesSwtiching to use later. An unset card keeps a
  // default element, so that the positions in these vectors match those in itexBoxes.
  originalPostion.assign(itexBoxes.size(), Vec3{});
  restScale_.assign(itexBoxes.size(), Vec3{1, 1, 1});
  for (std::size_t j = 0; j < itexBoxes.size(); ++j) {
    if (!itexBoxes[j]) continue;
    Transform& card = itexBoxes[j]->transform();
    originalPostion[j] = card.localPosition();
    restScale_[j] = card.localScale();
    // The tile must exist before showEntry runs, which looks it up through the holder.
    if (GameObject* holder = card.gameObject().child(kTileHolder); holder && armorItem)
      armorItem->instantiate(scene(), holder);
    if (j < armorCraftable->size())
      showEntry(j, kArmor, static_cast<int>(j));
    else
      emptyCard(j, kArmor);
  }
  loaded = true;
}

// Ties a card to a position in a list. Code 203 gives the label +2 and picture 3, or for a bow the
// picture at maxEquipmentIndex + 3, since bows follow the armour in one picture list. A
// consumable's code is used as the picture index directly. A position outside the list empties the
// card.
void craftUI::showEntry(std::size_t card, int type, int entry) {
  const std::vector<int>* l = list(type);
  ItemUi* t = tile(card);
  if (!t || !l || entry < 0 || static_cast<std::size_t>(entry) >= l->size()) return emptyCard(card, type);
  const int code = (*l)[static_cast<std::size_t>(entry)];
  t->IndexInOwned = entry;
  t->IndexOfItem = code;
  t->itemType = type;
  GameObject& tileObject = t->gameObject();
  const std::size_t i = static_cast<std::size_t>(code % 100);
  if (type == kConsumable)
    setPicture(tileObject.child(kPicture), items, static_cast<std::size_t>(code));
  else
    setPicture(tileObject.child(kPicture), equipments, i + (type == kBow ? maxEquipmentIndex : 0));
  setText(tileObject.child(kLevel), type != kConsumable && code >= 100 ? "+" + std::to_string(code / 100) : "");
  itexBoxes[card]->gameObject().setActive(true);
  setInfo(type, *itexBoxes[card], code);
}

void craftUI::emptyCard(std::size_t card, int type) {
  if (ItemUi* t = tile(card)) {
    // craft and moveItem read -1 as a blank card. The type is still stored, so that a later drag
    // knows which list to refill the card from.
    t->IndexOfItem = t->IndexInOwned = -1;
    t->itemType = type;
  }
  if (card >= itexBoxes.size() || !itexBoxes[card]) return;
  itexBoxes[card]->gameObject().setActive(false);
  setInfo(kEmpty, *itexBoxes[card], 0);
}

// Draws the group of the given type and works out whether the piece can be made. Code 203 uses
// recipe 2 and needs an owned 103; code 3 uses recipe 0 and needs no owned piece.
void craftUI::setInfo(int type, RectTransform& card, int itemIndex) {
  GameObject& c = card.gameObject();
  craftMaterialFullfilled* t = c.child(kTracker) ? c.child(kTracker)->getComponent<craftMaterialFullfilled>() : nullptr;
  if (!t) return;
  // Has to come before the checks, which only add to the tracker's lists and never set ableToCraft
  // back to true.
  t->clearPreviouCache();
  for (int g = kArmor; g <= kConsumable; ++g) setActive(c.child(groupOf(g)), g == type);
  if (type != kArmor && type != kBow && type != kConsumable) return;
  GameObject* group = c.child(groupOf(type));
  if (!group || !home) return;
  RequirementCheck check(*t, materialowned);
  const int L = itemIndex / 100;
  const std::size_t i = static_cast<std::size_t>(itemIndex % 100);
  const std::size_t catalogueSize = type == kArmor ? home->armorInfo.size()
                                    : type == kBow ? home->weaponInfo.size()
                                                   : home->consumableInfos.size();
  const std::size_t record = type == kConsumable ? static_cast<std::size_t>(itemIndex) : i;
  if (record >= catalogueSize) {
    log::error("craftUI: list {} holds {}, which the catalogue does not", type, itemIndex);
    // Marks the card as not craftable, as there is no recipe to charge for.
    return check.unmet(nullptr);
  }
  const std::string& recipes = type == kArmor ? home->armorInfo[record].Material
                               : type == kBow ? home->weaponInfo[record].Material
                                              : home->consumableInfos[record].Material;
  const auto [first, last] = type == kArmor ? std::pair{kArmorSlots, kArmorSlotsEnd}
                             : type == kBow ? std::pair{kBowSlots, kBowSlotsEnd}
                                            : std::pair{kConsumableSlots, kConsumableSlotsEnd};
  // Cards are reused, so the slots of a longer recipe must be hidden before this one fills its
  // own.
  for (std::size_t s = first; s <= last; ++s) setActive(group->child(s), false);
  const std::vector<CatalogueCodes::Recipe> recipe = CatalogueCodes::decodeMaterial(recipes);
  const std::size_t level = type == kConsumable ? 0 : static_cast<std::size_t>(L);
  if (level >= recipe.size()) {
    log::error("craftUI: {} of list {} has no recipe for level {}", record, type, level);
    return check.unmet(nullptr);
  }
  std::size_t slot = first;
  if (type != kConsumable && itemIndex >= 100) {
    const PlayerState* local = player();
    const std::vector<int>* owned = !local ? nullptr : type == kArmor ? &local->armorOWned : &local->weaponOwned;
    const bool holds = owned && std::find(owned->begin(), owned->end(), itemIndex - 100) != owned->end();
    // The piece takes the first slot, and the materials start one further on.
    check.ownedPiece(group->child(slot++), equipments, i + (type == kBow ? maxEquipmentIndex : 0), holds);
  }
  for (const auto& [m, n] : recipe[level].materials)
    check.material(slot <= last ? group->child(slot++) : nullptr, materials, m, n);
  // The price text lies on the card itself, outside the groups, so the three types share it.
  check.price(c.child(kPrice), recipe[level].price);

  if (type == kConsumable) return setText(group->child(0), home->consumableInfos[record].Name);
  // The statistics of the piece the craft makes.
  const std::string& stats = type == kArmor ? home->armorInfo[record].Defence : home->weaponInfo[record].Attack;
  const std::size_t lastEntry = type == kArmor ? kLastElement : kLastAttribute;
  for (std::size_t k = 1; k <= lastEntry; ++k) setActive(group->child(k), false);
  const std::vector<CatalogueCodes::LetterEntry> entries = CatalogueCodes::letterEntries(stats);
  if (type == kArmor) {
    const ArmorInfo& armor = home->armorInfo[record];
    const CatalogueCodes::ArmorMax max = CatalogueCodes::decodeArmorMax(armor.Max);
    // Shows the value after the craft: a base of 20 with 3 per level gives 20 + 2 times 3 = 26 for
    // code 203.
    setText(group->child(0), std::to_string(CatalogueCodes::decodeDefence(stats).base + L * max.defencePerLevel));
    for (std::size_t k = 1; k <= entries.size() && k <= kLastElement; ++k) {
      // Entry k belongs to child k, so an entry whose letter is no element leaves its child
      // hidden.
      const int element = CatalogueCodes::elementOf(entries[k - 1].letter);
      if (element < 0) continue;
      GameObject* entry = group->child(k);
      setActive(entry, true);
      setPicture(entry, icons, static_cast<std::size_t>(element));
      setText(entry, std::to_string(static_cast<int>(entries[k - 1].value) + L * max.elementPerLevel));
    }
    GameObject* bonus = group->child(kSetBonus);
    setActive(bonus, !armor.SpecialName.empty());
    if (!armor.SpecialName.empty())
      setText(bonus, itemIndex >= 100 ? armor.SpecialName + "+" + percent(max.bonusPerLevel) + "%"
                                      : "Able to activate:\n" + armor.SpecialName);
    return;
  }
  const CatalogueCodes::BowMax max = CatalogueCodes::decodeBowMax(home->weaponInfo[record].Max);
  setText(group->child(0), std::to_string(CatalogueCodes::decodeAttack(stats).base + L * max.damagePerLevel));
  // Attributes have their own counter and fill children 7 to 9 without gaps, wherever they stand
  // among the entries.
  std::size_t attribute = kFirstAttribute;
  for (std::size_t k = 1; k <= entries.size(); ++k) {
    const CatalogueCodes::LetterEntry& e = entries[k - 1];
    const int element = CatalogueCodes::elementOf(e.letter);
    const bool isAttribute = e.letter == "C" || e.letter == "S" || e.letter == "FT";
    if (element >= 0 && k <= kLastElement) {
      GameObject* entry = group->child(k);
      setActive(entry, true);
      setPicture(entry, icons, kBowElementIcons + static_cast<std::size_t>(element));
      setText(entry, std::to_string(static_cast<int>(e.value) + L * max.elementPerLevel));
    } else if (isAttribute && attribute <= kLastAttribute) {
      GameObject* entry = group->child(attribute++);
      setActive(entry, true);
      // C and FT grow with the level: 0.05 plus 0.01 per level comes to 0.08 at level 3, shown as
      // 8%. S is shown as it stands, without the level.
      const double scaled = e.value + max.percentPerLevel * L;
      if (e.letter == "C") {
        setPicture(entry, icons, kIconC);
        setText(entry, "+" + percent(scaled) + "%");
      } else if (e.letter == "S") {
        setPicture(entry, icons, kIconS);
        setText(entry, "+" + std::to_string(static_cast<int>(e.value)));
      } else {
        setPicture(entry, icons, kIconFT);
        setText(entry, percent(scaled) + "%");
      }
    }
  }
}

// Card j takes entry j, which puts the list back at its start; cards beyond its end are emptied.
void craftUI::inplaceLoad(int type) {
  for (std::size_t j = 0; j < itexBoxes.size(); ++j) showEntry(j, type, static_cast<int>(j));
}

void craftUI::switchItemTYpe(int type) {
  progressionManager::shared(engine()).buttonClicked = kListSwitched;
  // A switch still running is stopped first, or two routines would move the same cards.
  if (switching_.valid()) stopRoutine(switching_);
  switching_ = startRoutine(itemBoxesSwtiching(type));
  canMove = canMoveforCraft(type);
}

// At the start of a list the cards may move up, towards later entries, but not down. The flags are
// set again after the wait because a drag in the meantime can change them.
Routine craftUI::itemBoxesSwtiching(int mode) {
  moveUp = true;
  moveDown = false;
  co_await ListSwitch::run(engine(), itexBoxes, originalPostion, restScale_, [this, mode] { inplaceLoad(mode); });
  moveUp = true;
  moveDown = false;
}

// The card must still be an entry of its list: right after a craft the cards show the old
// entry until the redraw, and a second tap then would pay for a piece that is not there.
bool craftUI::stillCraftable(const ItemUi& shown) const {
  const std::vector<int>* l = list(shown.itemType);
  return l && std::find(l->begin(), l->end(), shown.IndexOfItem) != l->end();
}

void craftUI::craft(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= itexBoxes.size() || !itexBoxes[index]) return;
  const std::size_t card = static_cast<std::size_t>(index);
  ItemUi* shown = tile(card);
  craftMaterialFullfilled* t = tracker(card);
  PlayerState* local = player();
  if (!shown || !t || !local || shown->IndexOfItem < 0) return;
  bool& errorsound = HomeScreenUi::shared(engine()).errorsound;
  if (!stillCraftable(*shown)) {
    errorsound = true;
    return;
  }
  // Money and materials may have changed since the card was drawn (the shop, scouting).
  const int type = shown->itemType, code = shown->IndexOfItem;
  // setInfo refills the tracker that t points to, so the lines below read the fresh result.
  setInfo(type, *itexBoxes[card], code);
  if (!t->ableToCraft) {
    errorsound = true;
    shake2(t->shakeList, kShakeTime);
    return;
  }
  std::vector<int> indexes, numbers;
  // The tracker holds needs as positive amounts; they are passed on as negative changes.
  for (const Vec2& taken : t->materialsConsumed) {
    indexes.push_back(static_cast<int>(taken.x));
    numbers.push_back(-static_cast<int>(taken.y));
  }
  // Paid before makeCrafted, so that the redraw it starts checks the recipes against what is left.
  local->addMaterialOwned(indexes, numbers, 0);
  makeCrafted(type, code);
}

// Relies on craft having checked that the player exists and that the code is in the list of its
// type, as both are used here without a test.
void craftUI::makeCrafted(int type, int code) {
  PlayerState& local = *player();
  if (type == kConsumable) {
    std::vector<int>& bag = local.itemsOwned;
    // A stack is its count times 100 plus the code. For code 5, 1905 means 19 pieces and grows to
    // 2005, which is full; the next craft adds 105 as a new stack.
    auto stack = std::find_if(bag.begin(), bag.end(), [&](int s) { return s % 100 == code && s < kFullStack; });
    if (stack != bag.end())
      *stack += 100;
    else
      bag.push_back(100 + code);
  } else {
    const int L = code / 100, i = code % 100;
    std::vector<int>& owned = type == kArmor ? local.armorOWned : local.weaponOwned;
    std::vector<int>& craftable = *list(type);
    const int M = type == kArmor ? CatalogueCodes::decodeArmorMax(home->armorInfo[i].Max).maxLevel
                                 : CatalogueCodes::decodeBowMax(home->weaponInfo[i].Max).maxLevel;
    // A first craft adds the piece at level 0. An upgrade turns 103 into 203 where it stands, so
    // the piece keeps its place among the owned ones.
    if (code < 100)
      owned.push_back(i);
    else
      std::replace(owned.begin(), owned.end(), code - 100, code);
    // A piece at its highest level leaves the list, a first craft of a piece that has no upgrades too.
    if (auto entry = std::find(craftable.begin(), craftable.end(), code); entry != craftable.end()) {
      // With M at 2 the entry goes from 3 to 103 to 203 and is then removed; with M at 0 it goes
      // after the first craft.
      if (L < M)
        *entry = code + 100;
      else
        craftable.erase(entry);
    }
    int& worn = type == kArmor ? local.equipedArmor : local.equipedWeapon;
    // A worn piece has to follow its upgrade, or the worn code would name a level the player no
    // longer owns. A first craft leaves the worn piece alone.
    if (code >= 100 && worn % 100 == i) {
      worn = code;
      local.applyWornStatistics(*home);
    }
  }
  // Besides redrawing, this returns the list to its first entry.
  switchItemTYpe(type);
  if (uiItemPanel) uiItemPanel->reset = type;
}

// The list is taken by value because the shaking goes on over time, while the next drawing of the
// card clears the tracker's own list.
void craftUI::shake2(std::vector<Ref<Transform>> toShake, float time) {
  startRoutine(RefusalShake::shake(engine(), std::move(toShake), time));
}

// The cards form a ring. When card j leaves at the bottom, card (j + 1) % n is the top one; when
// it leaves at the top, the card before it is the bottom one. That neighbour decides both the new
// entry and the new place, which is why fewer than two cards cannot be dragged.
void craftUI::moveItem(const PointerEvent& data) {
  if (!canMove || itexBoxes.size() < 2) return;
  const float dy = data.delta.y;
  const std::size_t n = itexBoxes.size();
  // An unset card counts as height 0, so it never passes either limit.
  auto y = [&](std::size_t j) { return itexBoxes[j] ? itexBoxes[j]->transform().localPosition().y : 0.0f; };
  auto shownEntry = [&](std::size_t j) {
    const ItemUi* t = tile(j);
    return t && t->IndexOfItem >= 0 ? t->IndexInOwned : -1;
  };
  auto typeOf = [&](std::size_t j) { return tile(j) ? tile(j)->itemType : kArmor; };
  auto placeBeside = [&](std::size_t j, std::size_t neighbour, float offset) {
    if (itexBoxes[j] && itexBoxes[neighbour])
      itexBoxes[j]->transform().setLocalPosition(itexBoxes[neighbour]->transform().localPosition() +
                                                 Vec3{0, offset, 0});
  };
  // moveDown goes off at the start of the list and moveUp at its end, so a drag past either end is
  // ignored while the opposite one still works.
  if ((dy < 0 && !moveDown) || (dy >= 0 && !moveUp)) return;
  const float step = dy * HomeScreenUi::shared(engine()).unitPerPixel;
  for (const Ref<RectTransform>& card : itexBoxes)
    if (card) card->transform().setLocalPosition(card->transform().localPosition() + Vec3{0, step, 0});
  if (dy < 0) {
    for (std::size_t j = n; j-- > 0;) {
      if (y(j) >= -kWrap) continue;
      const std::size_t top = (j + 1) % n;
      const int e = shownEntry(top);
      // With four cards, card 3 leaving at the bottom while card 0 shows entry 5 takes entry 4 and
      // goes 215 above card 0. If the top card shows entry 0 or is blank, nothing comes earlier,
      // so the card goes blank and downward drags stop.
      if (e >= 1) {
        showEntry(j, typeOf(j), e - 1);
      } else {
        emptyCard(j, typeOf(j));
        moveDown = false;
      }
      placeBeside(j, top, kGap);
      // Later entries now lie below again, so dragging up is allowed once more.
      moveUp = true;
    }
  } else {
    for (std::size_t j = 0; j < n; ++j) {
      if (y(j) <= kWrap) continue;
      const std::size_t bottom = j == 0 ? n - 1 : j - 1;
      const int e = shownEntry(bottom);
      const std::vector<int>* l = list(typeOf(j));
      // The mirror case: in a list of ten, a bottom card showing entry 9 has no successor, so the
      // card that left at the top goes blank and upward drags stop.
      if (e >= 0 && l && static_cast<std::size_t>(e + 1) < l->size()) {
        showEntry(j, typeOf(j), e + 1);
      } else {
        emptyCard(j, typeOf(j));
        moveUp = false;
      }
      placeBeside(j, bottom, -kGap);
      moveDown = true;
    }
  }
}

}  // namespace tf
