/*
 * Draws the owned armour, bows and consumables into a ring of boxes and moves consumables between
 * the bag and the item slots. An owned thing is one number, its count or plus-number times 100
 * plus its index, so 406 is four of index 6. loadOwnedItems has to run first: it binds the list
 * pointers to the player's own vectors and creates the tiles. Moving a consumable edits those
 * vectors and redraws through switchItemTYpe, while a drag refills only the boxes that come round.
 * Tiles remember their place in the list, so a changed list needs a redraw.
 */
#include "game/hub/uiItemPanel.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/EquipmentPaths.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/hub/ListSwitch.h"
#include "game/hub/RefusalShake.h"
#include "game/hub/craftUI.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/player/StateDisplay.h"
#include "game/services/progressionManager.h"

#include <algorithm>

namespace tf {
namespace {
constexpr std::size_t kBoxes = 18, kRows = 3;
// Six columns 205 apart span 5 * 205 = 1025, just under the 1030 between the limits. A column at
// -501 is set down at -501 + 6 * 205 = 729, which is past kWrapRight, so moveItem tests only the
// limit on the side the drag goes to.
constexpr float kColumnGap = 205, kWrapLeft = -500, kWrapRight = 530;
constexpr float kShakeTime = 0.5f;
constexpr int kEquipped = 41;  // the progress signal after a tap on a tile

// Consumables 10-14: one of them at a time in the slots.
bool inGroup(int index) { return index >= 10 && index <= 14; }

// The entry a box shows when a list is drawn from its start: the first column stays empty.
int entryOf(std::size_t box) { return box < kRows ? -1 : static_cast<int>(box - kRows); }

Text* textIn(GameObject* go) { return go ? go->getComponent<Text>() : nullptr; }
}  // namespace

void uiItemPanel::reflect(Reflector& r) {
  r.field("home", home);
  r.field("itexBoxes", itexBoxes);
  r.field("armorItem", armorItem);
  r.field("equippedItemBox", equippedItemBox);
  r.field("equipments", equipments);
  r.field("items", items);
  r.field("craft", craft);
  r.cue("loadOwnedItems", &uiItemPanel::loadOwnedItems);
  r.cue("switchItemTYpe", &uiItemPanel::switchItemTYpe);
  r.cue("equip", &uiItemPanel::equip);
  r.cue("unequipItem", &uiItemPanel::unequipItem);
}

PlayerState* uiItemPanel::player() const { return home && home->manager ? home->manager->getPlayer() : nullptr; }

std::vector<int>* uiItemPanel::list(int type) const {
  return type == kArmor ? ArmorOwned : type == kBow ? weaponOwned : itemOwned;
}

ItemUi* uiItemPanel::tile(std::size_t box) const {
  if (box >= itexBoxes.size() || !itexBoxes[box]) return nullptr;
  GameObject* t = itexBoxes[box]->gameObject().child(1);
  return t ? t->getComponent<ItemUi>() : nullptr;
}

void uiItemPanel::setLabel(std::size_t box, const std::string& label) {
  if (box >= itexBoxes.size() || !itexBoxes[box]) return;
  if (GameObject* holder = itexBoxes[box]->gameObject().child(0))
    if (Text* text = textIn(holder->child(0))) text->setText(label);
}

// The type is kept on an empty tile because moveItem asks the box itself which list to go on with
// when it comes round. An IndexOfItem of -1 is what equip and moveItem take for empty.
void uiItemPanel::emptyTile(std::size_t box, int type) {
  setLabel(box, "");
  ItemUi* t = tile(box);
  if (!t) return;
  t->IndexOfItem = t->IndexInOwned = -1;
  t->itemType = type;
  t->gameObject().setActive(false);
}

void uiItemPanel::fillTile(std::size_t box, int type, int entry) {
  const std::vector<int>* owned = list(type);
  ItemUi* t = tile(box);
  if (!t || !owned || entry < 0 || static_cast<std::size_t>(entry) >= owned->size()) return emptyTile(box, type);
  const int code = (*owned)[static_cast<std::size_t>(entry)];
  t->IndexOfItem = code;
  t->IndexInOwned = entry;
  t->itemType = type;
  t->gameObject().setActive(true);
  // Bow pictures follow the armour pictures in one list: bow 203 gives 3 + 51 = 54, armour 203
  // gives 3.
  const std::size_t picture = static_cast<std::size_t>(code % 100 + (type == kBow ? maxEquipmentAmount : 0));
  const auto& pictures = type == kConsumable ? items : equipments;
  if (GameObject* child = t->gameObject().child(1))
    if (Image* image = child->getComponent<Image>(); image && picture < pictures.size())
      image->setSprite(pictures[picture]);
  if (type == kConsumable)
    setLabel(box, std::to_string(code / 100));
  else
    setLabel(box, code >= 100 ? "+" + std::to_string(code / 100) : "");
}

// A code of 99 or less has no count and means a free slot. Only the slot's item index is cleared
// for it; picture and count stay as they are, and unequipItem hides them itself.
void uiItemPanel::showSlot(std::size_t slot, int code) {
  GameObject* box =
      slot < equippedItemBox.size() && equippedItemBox[slot] ? &equippedItemBox[slot]->gameObject() : nullptr;
  if (!box) return;
  if (ItemUi* info = box->getComponent<ItemUi>()) info->IndexOfItem = code > 99 ? code : -1;
  if (code <= 99) return;
  const std::size_t picture = static_cast<std::size_t>(code % 100);
  if (GameObject* image = box->child(0)) {
    image->setActive(true);
    if (Image* i = image->getComponent<Image>(); i && picture < items.size()) i->setSprite(items[picture]);
  }
  if (GameObject* count = box->child(1)) {
    count->setActive(true);
    if (Text* text = textIn(count->child(0))) text->setText(std::to_string(code / 100));
  }
}

void uiItemPanel::loadOwnedItems(int /*type*/) {
  PlayerState* local = player();
  if (!local) return;
  ArmorOwned = &local->armorOWned;
  weaponOwned = &local->weaponOwned;
  upDatePlayerOnItems();
  // The tiles are made once. Later calls redraw only when `reset` names a list type, and clear it
  // so that the next opening leaves the carousel alone.
  if (loaded) {
    if (reset > 0) {
      Reset(reset);
      reset = 0;
    }
    return;
  }
  // Pictures set in the scene win; then the crafting panel's once it has them; otherwise the item
  // bar's consumables and the hub's equipment icons.
  const bool craftReady = craft && craft->loaded;
  if (items.empty()) items = craftReady ? craft->items : home->manager->itemBar().items;
  if (equipments.empty()) equipments = craftReady ? craft->equipments : home->equipment;
  reset = 0;  // the first drawing is fresh: whatever another panel changed is in it
  for (std::size_t s = 0; s < equippedItemBox.size() && s < itemEquipped->size(); ++s) showSlot(s, (*itemEquipped)[s]);
  originalPostion.assign(itexBoxes.size(), Vec3{});
  for (std::size_t n = 0; n < itexBoxes.size(); ++n) {
    const std::size_t box = (n + kRows) % itexBoxes.size();
    if (!itexBoxes[box]) continue;
    originalPostion[box] = itexBoxes[box]->transform().localPosition();
    if (armorItem) {
      GameObject& made = armorItem->instantiate(scene(), &itexBoxes[box]->gameObject());
      // The new tile must become child 1, where tile() looks for it; fillTile below already relies
      // on that.
      made.setSiblingIndex(1);
    }
    fillTile(box, kArmor, entryOf(box));
  }
  loaded = true;
}

void uiItemPanel::Reset(int mode) {
  for (std::size_t b = 0; b < itexBoxes.size() && b < originalPostion.size(); ++b)
    if (itexBoxes[b]) itexBoxes[b]->transform().setLocalPosition(originalPostion[b]);
  inPlaceLoaditems(mode);
}

void uiItemPanel::inPlaceLoaditems(int type) {
  for (std::size_t b = 0; b < itexBoxes.size(); ++b) fillTile(b, type, entryOf(b));
}

void uiItemPanel::switchItemTYpe(int type) {
  progressionManager::shared(engine()).buttonClicked = type * 10 + 1;
  // Two switches at once would work on the same boxes, so a running one is stopped first.
  if (switching_.valid()) stopRoutine(switching_);
  switching_ = startRoutine(itemBoxesSwtiching(type));
}

Routine uiItemPanel::itemBoxesSwtiching(int mode) {
  // Drags are blocked during the switch. Both directions open afterwards because the list is drawn
  // from its start; if this run is stopped halfway, the one replacing it opens them.
  moveLeft = moveRight = false;
  co_await ListSwitch::run(engine(), itexBoxes, originalPostion, std::vector<Vec3>(itexBoxes.size(), Vec3{1, 1, 1}),
                           [this, mode] { inPlaceLoaditems(mode); });
  moveLeft = moveRight = true;
}

void uiItemPanel::wearNow(PlayerState& local) {
  if (!home) return;
  local.applyWornStatistics(*home);
  local.uiToggle("UI", 0.18f);
}

void uiItemPanel::equip(int index) {
  ItemUi* t = index >= 0 ? tile(static_cast<std::size_t>(index)) : nullptr;
  PlayerState* local = player();
  if (!t || t->IndexOfItem < 0 || !local || !home) return;
  const int c = t->IndexOfItem;
  const std::size_t i = static_cast<std::size_t>(c % 100);
  StateDisplay* display = home->stateDisplay.get();
  const auto& armors = home->armorInfo;
  const auto& bows = home->weaponInfo;
  // The piece not being changed still supplies its entry to setInfo, with -1 in place of its
  // plus-number. A negative worn code becomes a huge size_t here and fails the range tests below.
  const std::size_t wornArmor = static_cast<std::size_t>(local->equipedArmor % 100),
                    wornBow = static_cast<std::size_t>(local->equipedWeapon % 100);
  if (t->itemType == kArmor) {
    local->loadArmor(EquipmentPaths::armor(c), c, c / 100);
    if (display && i < armors.size() && wornBow < bows.size()) display->setInfo(armors[i], bows[wornBow], c / 100, -1);
    wearNow(*local);
  } else if (t->itemType == kBow) {
    local->loadWeapon(EquipmentPaths::weapon(c), EquipmentPaths::arrow(c), EquipmentPaths::charge(c), c, c / 100);
    if (display && wornArmor < armors.size() && i < bows.size())
      display->setInfo(armors[wornArmor], bows[i], -1, c / 100);
    wearNow(*local);
  } else {
    equipConsumable(*t);
  }
  // Set last, since equipConsumable can go through switchItemTYpe, which writes 31 to the same
  // signal. A refused consumable ends here too.
  progressionManager::shared(engine()).buttonClicked = kEquipped;
}

// Moves as much as fits from the pressed stack into one slot. Every refusal has to stay ahead of
// the first write to the bag. With 406 in the slot, 806 in the bag and a limit of 10 for index 6,
// n = min(10 - 4, 8) = 6, which leaves 206 in the bag and 1006 in the slot.
void uiItemPanel::equipConsumable(const ItemUi& pressed) {
  if (!itemOwned || !itemEquipped) return;
  // Copied before switchItemTYpe, whose redraw rewrites the tile that `pressed` refers to.
  const int s = pressed.IndexOfItem, p = pressed.IndexInOwned, i = s % 100;
  std::vector<int>& slots = *itemEquipped;
  std::size_t target = slots.size();
  int b = 0;
  // A slot already holding this index is topped up; only without one is the first free slot taken,
  // which keeps an index from being spread over two slots.
  for (std::size_t k = 0; k < slots.size(); ++k)
    if (slots[k] > 99 && slots[k] % 100 == i) target = k, b = slots[k] / 100;
  if (target == slots.size())
    for (std::size_t k = 0; k < slots.size(); ++k)
      if (slots[k] < 100) {
        target = k;
        break;
      }
  if (target == slots.size()) return refuse({0, 1, 2});
  // This also refuses a member of the group that is itself already in a slot, and shakes the slot
  // that blocks it.
  if (inGroup(i))
    for (std::size_t k = 0; k < slots.size(); ++k)
      if (slots[k] > 99 && inGroup(slots[k] % 100)) return refuse({k});
  const int n = std::min(maxItemEquip[static_cast<std::size_t>(i)] - b, s / 100);
  if (n <= 0) return refuse({target});
  std::vector<int>& bag = *itemOwned;
  // Erasing moves the later entries up by one, so the IndexInOwned of their tiles is out of date
  // until the redraw started below.
  if (s / 100 - n < 1)
    bag.erase(bag.begin() + p);
  else
    bag[static_cast<std::size_t>(p)] = s - n * 100;
  switchItemTYpe(kConsumable);
  slots[target] = (b + n) * 100 + i;
  showSlot(target, slots[target]);
  upDatePlayerOnItems();
}

// A refused move changes nothing and shakes the slots; unlike the other panels' refusals it
// leaves the tap's own sound as it is.
void uiItemPanel::refuse(std::vector<std::size_t> slots) {
  std::vector<Ref<Transform>> toShake;
  for (std::size_t k : slots)
    if (k < equippedItemBox.size() && equippedItemBox[k]) toShake.push_back(&equippedItemBox[k]->transform());
  shake(std::move(toShake), kShakeTime);
}

// Putting slot 206 back into a bag that holds 406 gives 406 + 200 = 606; without a matching stack
// the code is appended unchanged. A slot that is already empty skips the bag and is only cleared
// again.
void uiItemPanel::unequipItem(int index) {
  if (!itemEquipped || !itemOwned || index < 0 || static_cast<std::size_t>(index) >= itemEquipped->size()) return;
  const std::size_t slot = static_cast<std::size_t>(index);
  const int c = (*itemEquipped)[slot];
  if (c > 0) {
    std::vector<int>& bag = *itemOwned;
    auto same = std::find_if(bag.begin(), bag.end(), [&](int stack) { return stack % 100 == c % 100; });
    if (same != bag.end())
      *same += c - c % 100;
    else
      bag.push_back(c);
    switchItemTYpe(kConsumable);
  }
  if (slot < equippedItemBox.size() && equippedItemBox[slot]) {
    GameObject& box = equippedItemBox[slot]->gameObject();
    if (GameObject* image = box.child(0)) image->setActive(false);
    if (GameObject* count = box.child(1)) {
      count->setActive(false);
      if (Text* text = textIn(count->child(0))) text->setText("");
    }
    if (ItemUi* info = box.getComponent<ItemUi>()) info->IndexOfItem = -1;
  }
  (*itemEquipped)[slot] = -1;
  upDatePlayerOnItems();
}

// The slots and the bag are the profile's own lists, so what is carried into a hunt and saved
// is what the panel shows.
void uiItemPanel::upDatePlayerOnItems() {
  PlayerState* local = player();
  if (!local) return;
  itemOwned = &local->itemsOwned;
  itemEquipped = &local->itemsEquipped;
}

void uiItemPanel::shake(std::vector<Ref<Transform>> toShake, float time) {
  startRoutine(RefusalShake::shake(engine(), std::move(toShake), time));
}

// Shifts the boxes by the drag, then recycles those past the limit on that side. A recycled box
// takes both place and entry from its neighbour in the same row, so no scroll offset is kept. Any
// box count other than 18 disables dragging.
void uiItemPanel::moveItem(const PointerEvent& data) {
  const float dx = data.delta.x;
  const float step = dx * HomeScreenUi::shared(engine()).unitPerPixel;
  auto x = [&](std::size_t b) { return itexBoxes[b] ? itexBoxes[b]->transform().localPosition().x : 0.0f; };
  auto moveAll = [&] {
    for (const Ref<RectTransform>& box : itexBoxes)
      if (box) box->transform().setLocalPosition(box->transform().localPosition() + Vec3{step, 0, 0});
  };
  auto shownBy = [&](std::size_t b, int& entry) {
    const ItemUi* t = tile(b);
    entry = t ? t->IndexInOwned : -1;
    return t && t->IndexOfItem >= 0;
  };
  auto placeBeside = [&](std::size_t b, std::size_t neighbour, float offset) {
    if (itexBoxes[b] && itexBoxes[neighbour])
      itexBoxes[b]->transform().setLocalPosition(itexBoxes[neighbour]->transform().localPosition() +
                                                 Vec3{offset, 0, 0});
  };
  const std::size_t n = itexBoxes.size();
  if (n != kBoxes) return;
  if (dx < 0 && moveLeft) {
    moveAll();
    for (std::size_t b = 0; b < n; ++b) {
      if (x(b) >= kWrapLeft) continue;
      const std::size_t j = (b + n - kRows) % n;
      const int type = tile(b) ? tile(b)->itemType : kArmor;
      const std::vector<int>* owned = list(type);
      int e = -1;
      // A blank neighbour means the list has already run out. Entries fill a column from row 0
      // down, so a blank box in row 0 means a blank column, and only that stops the drag.
      if (!shownBy(j, e)) {
        emptyTile(b, type);
        if (b % kRows == 0) moveLeft = false;
      } else if (owned && static_cast<std::size_t>(e + 3) < owned->size()) {
        // After neighbour entry 12 comes 15 in the same row. Entries now lie further left, so
        // dragging right is allowed again.
        fillTile(b, type, e + 3);
        moveRight = true;
      } else {
        emptyTile(b, type);
      }
      placeBeside(b, j, kColumnGap);
    }
  } else if (dx >= 0 && moveRight) {
    moveAll();
    // Runs downwards because a box depends on the one three higher: when two columns pass in one
    // event, the neighbour has to be set down first. The leftward loop runs upwards for the same
    // reason.
    for (std::size_t b = n; b-- > 0;) {
      if (x(b) <= kWrapRight) continue;
      const std::size_t k = (b + kRows) % n;
      const int type = tile(b) ? tile(b)->itemType : kArmor;
      int e = -1;
      if (!shownBy(k, e)) {
        emptyTile(b, type);
        moveRight = false;
      } else if (e - 3 >= 0) {
        // Neighbour entry 3 leads back to 0, while entries 0 to 2 lead to a blank box, the empty
        // column ahead of the list.
        fillTile(b, type, e - 3);
        moveLeft = true;
      } else {
        emptyTile(b, type);
      }
      placeBeside(b, k, -kColumnGap);
    }
  }
}

}  // namespace tf
