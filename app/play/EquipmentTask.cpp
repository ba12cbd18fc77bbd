/*
 * Moves through its stages in a fixed order, at most one press or drag per step call. Each call
 * reads the profile and the tiles afresh, so a piece counts as worn only once the profile says so.
 * Wearing and slot filling both ask showList first and touch tiles only when it answers Waiting.
 * The bot must call begin before a visit's first step, as the stage, the tries and the remembered
 * list carry over between calls.
 */
#include "app/play/EquipmentTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/hub/uiItemPanel.h"
#include "game/player/EquipmentStatistics.h"
#include "game/player/PlayerState.h"

#include <algorithm>

namespace tf::app {
namespace {

// Limits the step calls in one stage, waits included: ten run, and the eleventh gives the stage
// up.
constexpr int kMaxTries = 10;

// The tile is the box's second child. A missing or hidden tile, or one with a negative item index,
// counts as an empty box and gives null.
ItemUi* tileIn(const RectTransform* box) {
  if (!box || !box->gameObject().activeInHierarchy() || box->gameObject().childCount() < 2) return nullptr;
  GameObject* tile = box->gameObject().child(1);
  auto* item = tile->activeInHierarchy() ? tile->getComponent<ItemUi>() : nullptr;
  return item && item->IndexOfItem >= 0 ? item : nullptr;
}

// A tie keeps the earlier code. As top starts at -1, a score of -1 rules a code out while 0 can
// still win.
template <class Score> int best(const std::vector<int>& owned, Score score) {
  int code = -1, top = -1;
  for (int c : owned) {
    const int s = score(c);
    if (s > top) {
      top = s;
      code = c;
    }
  }
  return code;
}

}  // namespace

// A code holds the level above the catalogue index: 305 is entry 5 at level 3. Every armour is
// measured with the same bow, the catalogue's first, so an empty bow catalogue rules them all out.
int EquipmentTask::bestArmor(const HomeScreenUi& home, const std::vector<int>& owned) {
  return best(owned, [&](int c) {
    const auto i = static_cast<std::size_t>(c % 100);
    if (i >= home.armorInfo.size() || home.weaponInfo.empty()) return -1;
    EquipmentStatistics s;
    s.rebuild(home.armorInfo[i], home.weaponInfo[0], c / 100, {});
    return s.defence;
  });
}

// Sums the base and elemental damage, an absent value counting as 0: base 40 with one element of
// 10 scores 50.
int EquipmentTask::bestBow(const HomeScreenUi& home, const std::vector<int>& owned) {
  return best(owned, [&](int c) {
    const auto i = static_cast<std::size_t>(c % 100);
    if (i >= home.weaponInfo.size()) return -1;
    const BowDamage d = EquipmentStatistics::bowDamage(home.weaponInfo[i], c / 100);
    int sum = d.base.value_or(0);
    for (const auto& e : d.elements) sum += e.value_or(0);
    return sum;
  });
}

void EquipmentTask::begin(BotContext&) {
  stage_ = Stage::Open;
  tries_ = 0;
  tapped_.clear();
  listShown_ = uiItemPanel::kArmor;  // the list the menu opens with
}

void EquipmentTask::next(Stage s) {
  stage_ = s;
  tries_ = 0;
}

HubTask::Step EquipmentTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  PlayerState* player = c.view.player();
  if (!home || !player) return Step::Waiting;
  uiItemPanel* panel = home->equipPanel.get();
  if (!panel) {
    c.note("equipment: the hub has no equipment panel");
    return Step::Done;
  }
  // After giving up, the switch below runs the next stage in this same call. Close returns first,
  // so the cast cannot pass the last stage. The names in kStages must stay in the order of Stage.
  if (++tries_ > kMaxTries) {
    constexpr const char* kStages[] = {"opening the menu", "the armour", "the bow", "the item slots", "closing"};
    c.note(std::string("equipment: gave up on ") + kStages[static_cast<int>(stage_)] + " after " +
           std::to_string(kMaxTries) + " tries");
    if (stage_ == Stage::Close) return Step::Done;
    next(static_cast<Stage>(static_cast<int>(stage_) + 1));
  }
  switch (stage_) {
    case Stage::Open:
      if (home->menus().MenuMode == HubMenus::kEquipment) {
        next(Stage::Armor);
        return Step::Waiting;
      }
      if (c.openMenu(HubMenus::kEquipment)) return Step::Pressed;
      c.note("equipment: no button opens the equipment menu");
      return Step::Done;
    case Stage::Armor:
      return wear(c, *panel, uiItemPanel::kArmor, bestArmor(*home, player->armorOWned), player->equipedArmor);
    case Stage::Bow:
      return wear(c, *panel, uiItemPanel::kBow, bestBow(*home, player->weaponOwned), player->equipedWeapon);
    case Stage::Items: return fillSlots(c, *panel);
    case Stage::Close:
      if (home->menus().MenuMode != HubMenus::kEquipment) return Step::Done;
      return c.closeMenu() ? Step::Pressed : Step::Done;
  }
  return Step::Done;
}

// The first filled box speaks for the whole list. Pressed means the list was asked for and has to
// be checked on a later step; Done means no button for it could be pressed.
HubTask::Step EquipmentTask::showList(BotContext& c, uiItemPanel& panel, int type) {
  bool tiles = false;
  for (const auto& box : panel.itexBoxes)
    if (const ItemUi* t = tileIn(box.get())) {
      if (t->itemType == type) return Step::Waiting;
      tiles = true;
      break;
    }
  // No tiles at all: the list pressed for last is shown, and empty.
  if (!tiles && listShown_ == type) return Step::Waiting;
  // The list buttons are the menu's, wherever the panel sits in it.
  HomeScreenUi* home = c.view.home();
  GameObject& menu = home && home->menus().equip ? home->menus().equip->gameObject() : panel.gameObject();
  if (!c.press(c.view.buttonCalling(menu, "switchItemTYpe", type))) return Step::Done;
  listShown_ = type;
  return Step::Pressed;
}

HubTask::Step EquipmentTask::wear(BotContext& c, uiItemPanel& panel, int type, int best, int worn) {
  const char* what = type == uiItemPanel::kArmor ? "armour" : "bow";
  const Stage after = type == uiItemPanel::kArmor ? Stage::Bow : Stage::Items;
  // A successful tap is noticed here, on a later step that finds the best piece worn. On the
  // stage's first step nothing had to change, so there is no note.
  if (best < 0 || best == worn) {
    if (tries_ > 1) c.note(std::string("equipment: wearing ") + what + " " + std::to_string(worn));
    next(after);
    return Step::Waiting;
  }
  const Step list = showList(c, panel, type);
  if (list != Step::Waiting) {
    if (list == Step::Done) next(after);
    return list == Step::Done ? Step::Waiting : list;
  }
  RectTransform* first = nullptr;
  for (const auto& box : panel.itexBoxes) {
    const ItemUi* t = tileIn(box.get());
    if (!t || t->itemType != type) continue;
    if (!first) first = box.get();
    if (t->IndexOfItem == best && c.view.reachable(*box)) {
      c.fingers.tap(c.now, *box);
      return Step::Pressed;
    }
  }
  if (!first) {
    next(after);
    return Step::Waiting;
  }
  // Not in view: the carousel goes one column on.
  const Vec2 at = first->screenRect().center();
  // Drags left by 1.2 box widths, 120 for a box 100 wide, and the next step searches the tiles
  // again. Each drag uses up a try.
  c.fingers.drag(c.now, at, at - Vec2{first->screenRect().width * 1.2f, 0}, 0.3);
  return Step::Pressed;
}

HubTask::Step EquipmentTask::fillSlots(BotContext& c, uiItemPanel& panel) {
  const PlayerState* player = c.view.player();
  const bool full =
      std::none_of(player->itemsEquipped.begin(), player->itemsEquipped.end(), [](int s) { return s < 0; });
  if (!full) {
    const Step list = showList(c, panel, uiItemPanel::kConsumable);
    if (list == Step::Pressed) return list;
    if (list == Step::Waiting)
      for (std::size_t i = 0; i < panel.itexBoxes.size(); ++i) {
        RectTransform* box = panel.itexBoxes[i].get();
        const ItemUi* t = tileIn(box);
        if (!t || t->itemType != uiItemPanel::kConsumable || tapped_.count(t->IndexOfItem) || !c.view.reachable(*box))
          continue;
        // Remembered before the tap, so an item that fills no slot is not tapped again this visit
        // and the stage can end.
        tapped_.insert(t->IndexOfItem);
        c.fingers.tap(c.now, *box);
        return Step::Pressed;
      }
  }
  if (!tapped_.empty()) {
    std::string slots;
    for (int s : player->itemsEquipped) slots += (slots.empty() ? "" : " ") + std::to_string(s);
    c.note("equipment: item slots " + slots);
  }
  next(Stage::Close);
  return Step::Waiting;
}

}  // namespace tf::app
