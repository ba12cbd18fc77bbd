/*
 * Crafts what the menu's cards show as affordable, armour first and then bows, with at most one
 * press or drag a step. A craft press only leaves a pending entry; the next step that finds the
 * hub and player checks it against the owned lists and records a success or a refusal. That check
 * therefore runs before anything else is pressed, and at most one craft is pending at a time.
 */
#include "app/play/CraftTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/hub/craftMaterialFullfilled.h"
#include "game/hub/craftUI.h"
#include "game/player/PlayerState.h"

#include <algorithm>

namespace tf::app {
namespace {

// Both limits hold for one stage, since each change of stage resets the counters.
constexpr int kMaxTries = 24, kMaxScrolls = 4;

// The first match below the card, or null when it has none.
template <class T> T* under(const RectTransform& card) {
  auto found = card.gameObject().getComponentsInChildren<T>(false);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void CraftTask::begin(BotContext&) {
  next(Stage::Open);
  pressed_.clear();
  pending_.reset();
  listShown_ = craftUI::kArmor;  // the list the menu opens with
}

// Stages change through here so that each starts with fresh counts.
void CraftTask::next(Stage s) {
  stage_ = s;
  tries_ = scrolls_ = 0;
}

void CraftTask::confirm(BotContext& c) {
  if (!pending_) return;
  const PlayerState* p = c.view.player();
  // Success is read from the profile, not from the press: the code must now be among the owned
  // items.
  const std::vector<int>& owned = pending_->kind == "armor" ? p->armorOWned : p->weaponOwned;
  if (std::count(owned.begin(), owned.end(), pending_->code))
    c.record.crafted(c.gameTime, *pending_);
  else
    c.note("crafting: " + pending_->kind + " " + std::to_string(pending_->code) + " was refused");
  pending_.reset();
}

HubTask::Step CraftTask::craftIn(BotContext& c, GameObject& menu, craftUI& panel, int type) {
  // The list: its button, unless its cards are up.
  bool cards = false;
  for (const auto& card : panel.itexBoxes)
    if (card && card->gameObject().activeInHierarchy())
      if (const ItemUi* t = under<ItemUi>(*card); t && t->IndexOfItem >= 0) {
        cards = true;
        // The first filled card tells which list is up, so one of the other type means the list
        // must be switched.
        if (t->itemType != type) {
          if (!c.press(c.view.buttonCalling(menu, "switchItemTYpe", type))) return Step::Done;
          listShown_ = type;
          return Step::Pressed;
        }
        break;
      }
  // An empty list has no card to tell its type. The remembered list stops the switch from being
  // pressed again on each step.
  if (!cards && listShown_ != type) {
    if (!c.press(c.view.buttonCalling(menu, "switchItemTYpe", type))) return Step::Done;
    listShown_ = type;
    return Step::Pressed;
  }
  for (const auto& card : panel.itexBoxes) {
    if (!card || !card->gameObject().activeInHierarchy()) continue;
    const ItemUi* t = under<ItemUi>(*card);
    const craftMaterialFullfilled* needs = under<craftMaterialFullfilled>(*card);
    // Recycled or empty cards have a negative index, and the card's own flag decides whether the
    // materials suffice.
    if (!t || t->IndexOfItem < 0 || t->itemType != type || !needs || !needs->ableToCraft) continue;
    // Type and code share one key: type 1 with code 203 gives 100203. Each key is pressed once a
    // visit, so a refused craft is not tried again and again.
    const int key = type * 100000 + t->IndexOfItem;
    if (pressed_.count(key)) continue;
    Button* craft = c.view.buttonCalling(card->gameObject(), "craft");
    if (!craft) continue;
    pressed_.insert(key);
    // The last value is true from code 100 up, which is level 1 or higher.
    pending_ = CraftEntry{type == craftUI::kArmor ? "armor" : "bow", t->IndexOfItem, t->IndexOfItem >= 100};
    c.press(craft);
    return Step::Pressed;
  }
  // More cards further down the list.
  if (panel.canMove && panel.moveUp && scrolls_ < kMaxScrolls && !panel.itexBoxes.empty() && panel.itexBoxes[0]) {
    ++scrolls_;
    // The drag covers one card's height, and the next step looks through the cards again.
    const Rect r = panel.itexBoxes[0]->screenRect();
    c.fingers.drag(c.now, r.center(), r.center() + Vec2{0, r.height}, 0.3);
    return Step::Pressed;
  }
  return Step::Done;
}

HubTask::Step CraftTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  if (!home || !c.view.player()) return Step::Waiting;
  confirm(c);
  craftUI* panel = home->craftUI.get();
  if (!panel || !home->menus().craft) {
    c.note("crafting: the hub has no crafting panel");
    return Step::Done;
  }
  // Giving up goes through Close with a fresh count, so the menu is not left open.
  if (++tries_ > kMaxTries) {
    c.note("crafting: gave up after " + std::to_string(kMaxTries) + " tries");
    next(Stage::Close);
  }
  switch (stage_) {
    case Stage::Open:
      if (home->menus().MenuMode == kCraftMenu) {
        next(Stage::Armor);
        return Step::Waiting;
      }
      if (c.openMenu(kCraftMenu)) return Step::Pressed;
      c.note("crafting: no button opens the crafting menu");
      return Step::Done;
    case Stage::Armor:
    case Stage::Bow: {
      const int type = stage_ == Stage::Armor ? craftUI::kArmor : craftUI::kBow;
      const Step s = craftIn(c, home->menus().craft->gameObject(), *panel, type);
      // Done means nothing more to press in this list, or no button to reach it; either way the
      // next stage follows.
      if (s != Step::Done) return s;
      next(stage_ == Stage::Armor ? Stage::Bow : Stage::Close);
      return Step::Waiting;
    }
    case Stage::Close:
      if (home->menus().MenuMode != kCraftMenu) return Step::Done;
      return c.closeMenu() ? Step::Pressed : Step::Done;
  }
  return Step::Done;
}

}  // namespace tf::app
