/*
 * Drives a shop visit as a state machine: each call of step does at most one press, drag or tap
 * and reports Pressed, Waiting or Done. The stages run Open, Potions, Baits, Promotion, Advert,
 * Close; when no promoted tile can be tapped, Promotion goes straight to Close. showPage must
 * report Done before the tiles in shop.items are read, because the same tile list serves the
 * different pages. buy then works from the counts in PlayerState, so a purchase shows up as a
 * smaller need on a later step. A stage that runs out of tries or time falls through to Close.
 */
#include "app/play/ShopTask.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/HouseAdvertCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/hub/shopUI.h"
#include "game/player/PlayerState.h"

#include <numeric>

namespace tf::app {
namespace {

// kMaxTries counts the steps spent in one stage, waiting steps included; kMaxBuys counts the
// purchase taps on one page.
constexpr int kMaxTries = 40, kMaxBuys = 4;
constexpr double kAdvertSeconds = 60;  // loading, the countdown and the reward, with room to spare

// Money is one entry of the owned materials; a missing map or entry counts as none, which makes
// buy stop at the reserve.
int money(const PlayerState& p) {
  if (!p.materialowned) return 0;
  const auto it = p.materialowned->find(ProfileDefaults::kMoneyKey);
  return it == p.materialowned->end() ? 0 : it->second;
}
// An owned item is one number, count times 100 plus item index: 306 is three of item 6, so it adds
// 3 here, while 305 adds nothing.
int potions(const PlayerState& p) {
  int n = 0;
  for (int s : p.itemsOwned)
    if (s % 100 == ShopTask::kPotion) n += s / 100;
  return n;
}
// Counts baits of whatever kind; a negative count is taken as zero so that it cannot hide others.
int baits(const PlayerState& p) {
  if (!p.baitOwned) return 0;
  return std::accumulate(p.baitOwned->begin(), p.baitOwned->end(), 0,
                         [](int sum, const auto& kv) { return sum + std::max(kv.second, 0); });
}
// Of the catalogue's baits, the one drawing most of the monsters the goal wants, the cheaper of
// equals; -1 when none draws any.
int wantedBait(const BotContext& c, const HomeScreenUi& home) {
  // Starting at 0 drawn keeps out baits that draw nothing. The drawn > 0 test in the tie case also
  // guards the at() call: a tie above zero means best is already set, whereas a tie at zero would
  // look up index -1. The lookup relies on a bait's Index being its position in baitInfos.
  int best = -1, bestDrawn = 0;
  for (const BaitInfo& b : home.baitInfos) {
    const int drawn = c.goal.drawnDropping(b.Index);
    if (drawn > bestDrawn ||
        (drawn == bestDrawn && drawn > 0 && b.Price < home.baitInfos.at(static_cast<std::size_t>(best)).Price)) {
      best = b.Index;
      bestDrawn = drawn;
    }
  }
  return best;
}
int held(const PlayerState& p, int bait) {
  if (!p.baitOwned) return 0;
  const auto it = p.baitOwned->find(bait);
  return it == p.baitOwned->end() ? 0 : it->second;
}
// The same encoding as in potions, summed over the whole bag: 306 and 201 make 5. The Advert stage
// compares this total to see whether a reward arrived.
int bag(const PlayerState& p) {
  int n = 0;
  for (int s : p.itemsOwned) n += s / 100;
  return n;
}

}  // namespace

// The advert deadline and the before-counts are not reset here, since Promotion sets them just
// before it enters Advert.
void ShopTask::begin(BotContext&) {
  next(Stage::Open);
  bought_ = 0;
  promotionTile_ = -1;
  bait_ = -1;
}

// Stage changes go through here so that the new stage starts with its full allowance of tries.
void ShopTask::next(Stage s) {
  stage_ = s;
  tries_ = 0;
}

// When no button leads to the page, this has already moved the stage to Close, so a caller must
// return on anything but Done and not set a stage of its own.
HubTask::Step ShopTask::showPage(BotContext& c, GameObject& menu, shopUI& shop, int page) {
  if (shop.intransition) return Step::Waiting;
  if (shop.currentMode == page && shop.itemSpace && shop.itemSpace->gameObject().activeSelf()) return Step::Done;
  if (!c.press(c.view.buttonCalling(menu, "itemsAppear", page))) {
    c.note("shop: no button shows page " + std::to_string(page));
    next(Stage::Close);
    return Step::Waiting;
  }
  return Step::Pressed;
}

// Done means there is nothing more to buy on this page: the need is met, the tap limit is reached,
// money is short or no tile can be reached. Pressed means the caller should come back, and the
// need is then worked out afresh.
HubTask::Step ShopTask::buy(BotContext& c, shopUI& shop, int type, bool want) {
  const PlayerState& p = *c.view.player();
  if (!want || bought_ >= kMaxBuys) return Step::Done;
  for (std::size_t i = 0; i < shop.items.size(); ++i) {
    if (!shop.items[i]) continue;
    const ItemUi* tile = shop.items[i]->getComponent<ItemUi>();
    if (!tile || tile->itemType != type) continue;
    // Potions by their index; baits, the one for the goal or else a cheap one.
    if (type == shopUI::kConsumable && tile->IndexOfItem != kPotion) continue;
    if (type == shopUI::kBait && bait_ >= 0 && tile->IndexOfItem != bait_) continue;
    const HomeScreenUi& home = *c.view.home();
    const int price = type == shopUI::kBait
                          ? home.baitInfos.at(static_cast<std::size_t>(tile->IndexOfItem)).Price
                          : home.consumableInfos.at(static_cast<std::size_t>(tile->IndexOfItem)).Price;
    // Without a goal bait, tiles dearer than 80 are passed over and the search goes on to the next
    // one.
    if (type == shopUI::kBait && bait_ < 0 && price > 80) continue;
    // The reserve must survive the purchase: at a price of 80 the bot needs 580. The first
    // matching tile it cannot afford ends the page rather than leading to a cheaper one.
    if (money(p) < price + kReserve) return Step::Done;
    // The control is found by the tile's position i, not by the item's index, because the position
    // is the argument its purchase call carries.
    Button* tap = c.view.buttonCalling(shop.items[i]->gameObject(), "purchase", static_cast<int>(i));
    if (!tap) continue;
    // Counts taps, not confirmed purchases, so a tap without effect still uses up the limit.
    ++bought_;
    c.record.used(c.gameTime, "shop",
                  (type == shopUI::kBait ? "bait " : "consumable ") + std::to_string(tile->IndexOfItem) + " for " +
                      std::to_string(price));
    c.press(tap);
    return Step::Pressed;
  }
  // Not on the tiles in reach: the carousel turns on by a tile.
  if (shop.items.size() > 3 && shop.items[3]) {
    // Drags left by 1.2 tile widths. Each drag costs a try in step, so a search that does not find
    // its tile ends at kMaxTries.
    const Rect r = shop.items[3]->screenRect();
    c.fingers.drag(c.now, r.center(), r.center() - Vec2{r.width * 1.2f, 0}, 0.3);
    return Step::Pressed;
  }
  return Step::Done;
}

HubTask::Step ShopTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  const PlayerState* p = c.view.player();
  // Waiting here comes before the try counter, so time without a home screen or player costs no
  // tries.
  if (!home || !p) return Step::Waiting;
  GameObject* menu = home->menus().shop ? &home->menus().shop->gameObject() : nullptr;
  shopUI* shop = menu ? menu->getComponent<shopUI>() : nullptr;
  if (!shop) return Step::Done;
  // An advert runs its own time; the presses around it have their tries.
  const bool gaveUp = stage_ == Stage::Advert ? c.gameTime > advertUntil_ : ++tries_ > kMaxTries;
  if (gaveUp) {
    c.note(stage_ == Stage::Advert ? std::string("shop: the advert gave no reward")
                                   : "shop: gave up after " + std::to_string(kMaxTries) + " tries");
    // Close has no later stage to fall back on, so running out of tries there ends the task. From
    // another stage the switch below already runs Close in this same step.
    if (stage_ == Stage::Close) return Step::Done;
    next(Stage::Close);
  }
  switch (stage_) {
    case Stage::Open:
      if (home->menus().MenuMode == kShopMenu) {
        next(Stage::Potions);
        return Step::Waiting;
      }
      if (c.openMenu(kShopMenu)) return Step::Pressed;
      return Step::Done;  // the shop is not open to the player yet
    case Stage::Potions:
    case Stage::Baits: {
      const bool potionsPage = stage_ == Stage::Potions;
      const Step shown = showPage(c, *menu, *shop, potionsPage ? shopUI::kConsumablePage : shopUI::kBaitPage);
      if (shown != Step::Done) return shown;
      if (!potionsPage && bait_ < 0) {
        // Looked up once the bait page is up and kept for the rest of the visit; while it is -1,
        // the next step asks again.
        bait_ = wantedBait(c, *home);
        if (bait_ >= 0) c.note("shop: the goal wants bait " + std::to_string(bait_));
      }
      // Holding two of the goal's bait still asks for a third, whatever other baits are owned;
      // without a goal bait, two of any kind are enough.
      const bool want = potionsPage  ? potions(*p) < kPotionsWanted
                        : bait_ >= 0 ? held(*p, bait_) < kGoalBaitsWanted
                                     : baits(*p) < kBaitsWanted;
      const Step s = buy(c, *shop, potionsPage ? shopUI::kConsumable : shopUI::kBait, want);
      if (s != Step::Done) return s;
      // The limit is per page, so potion taps do not eat into the bait taps.
      bought_ = 0;
      next(potionsPage ? Stage::Baits : Stage::Promotion);
      return Step::Waiting;
    }
    case Stage::Promotion: {
      const Step shown = showPage(c, *menu, *shop, shopUI::kPromotionPage);
      if (shown != Step::Done) return shown;
      for (std::size_t i = 0; i < shop->items.size(); ++i) {
        if (!shop->items[i] || !shop->items[i]->gameObject().activeInHierarchy()) continue;
        Button* tap = c.view.buttonCalling(shop->items[i]->gameObject(), "purchase", static_cast<int>(i));
        if (!tap) continue;
        promotionTile_ = static_cast<int>(i);
        // The counts are taken before the tap so that the reward shows as an increase over them.
        baitsBefore_ = baits(*p);
        bagBefore_ = bag(*p);
        c.note("shop: watching the advert for promoted tile " + std::to_string(i));
        advertUntil_ = c.gameTime + kAdvertSeconds;
        c.press(tap);
        next(Stage::Advert);
        return Step::Pressed;
      }
      next(Stage::Close);
      return Step::Waiting;
    }
    case Stage::Advert: {
      HouseAdvertCard* card = c.view.engine().scene().findObjectOfType<HouseAdvertCard>();
      // No card can mean that the advert has not appeared yet or that it has been closed. The
      // visit counts as rewarded once the promoted tile is inactive and the baits or the bag have
      // grown; until then the deadline keeps running.
      if (!card) {
        const std::size_t t = static_cast<std::size_t>(promotionTile_);
        if (t < shop->items.size() && shop->items[t] && !shop->items[t]->gameObject().activeSelf() &&
            (baits(*p) > baitsBefore_ || bag(*p) > bagBefore_)) {
          c.record.used(c.gameTime, "promotion", "promoted tile " + std::to_string(t) + " taken");
          next(Stage::Close);
        }
        return Step::Waiting;  // the advert is on its way, or its reward is being given
      }
      // The close control is left alone until the card shows the reward, since the task wants the
      // advert watched to its end.
      if (!card->rewardShown()) return Step::Waiting;
      GameObject* close = card->closeControl();
      const auto* rect = close ? close->getComponent<RectTransform>() : nullptr;
      if (!rect) return Step::Waiting;
      c.fingers.tap(c.now, *rect);
      return Step::Pressed;
    }
    case Stage::Close:
      if (home->menus().MenuMode != kShopMenu) return Step::Done;
      return c.closeMenu() ? Step::Pressed : Step::Done;
  }
  return Step::Done;
}

}  // namespace tf::app
