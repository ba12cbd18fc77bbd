/*
 * Runs the shop's pages on one strip of reused tiles: a page change slides the strip out, refills
 * the tiles and slides it back in, and a drag on a sale page moves single tiles from one end to
 * the other. firstTimeLoad has to run before a page is shown, because it fills the sale lists, the
 * pictures and the promo codes that fillPage reads. Each tile's ItemUi carries its type and item
 * index from the filling code to purchase, which either takes money or waits for an advert.
 * intransition keeps drags and further page changes out while the strip slides.
 */
#include "game/hub/shopUI.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/RenewalSlot.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/hub/RefusalShake.h"
#include "game/hub/uiItemPanel.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/AdsManager.h"
#include "game/services/progressionManager.h"

#include <limits>
#include <numeric>

namespace tf {
namespace {
constexpr int kPageSignal = 15;   // the progress signal of a page button
constexpr int kFullStack = 2000;  // a bag stack this big is full: a purchase starts a new one
constexpr float kShakeTime = 1;
constexpr std::size_t kTiles = 10;
constexpr std::size_t kPromotions = 6;
// Where the tiles stand, in the strip's units.
constexpr float kGap = 230, kFirstX = -576, kRowY = -51, kTile8X = -1040, kTile9X = -808;
// Limits for moveItem. Tile 7 rests at -576 + 7 * 230 = 1034, exactly on the right edge, and the
// test is strict, so it stays put until a drag carries it further.
constexpr float kLeftEdge = -1036, kRightEdge = 1034;
constexpr float kAway = 3000;
// A tile's children.
constexpr std::size_t kMark = 0, kPriceTag = 1, kPicture = 3;
constexpr float kInf = std::numeric_limits<float>::infinity();

void setActive(GameObject* go, bool on) {
  if (go) go->setActive(on);
}
}  // namespace

void shopUI::reflect(Reflector& r) {
  r.field("home", home);
  r.field("moneyAMount", moneyAMount);
  r.field("items", items);
  r.field("itemSpace", itemSpace);
  r.field("uiItemPanel", uiItemPanel);
  r.field("moneyEffect", moneyEffect);
  r.cue("itemsAppear", &shopUI::itemsAppear);
  r.cue("purchase", &shopUI::purchase);
}

PlayerState* shopUI::player() const { return home && home->manager ? home->manager->getPlayer() : nullptr; }

// Null for an index past the list, an unset tile or one without an ItemUi.
ItemUi* shopUI::tile(std::size_t i) const {
  return i < items.size() && items[i] ? items[i]->getComponent<ItemUi>() : nullptr;
}

int shopUI::priceOf(int type, int index) const {
  if (!home || index < 0) return 0;
  const std::size_t i = static_cast<std::size_t>(index);
  if (type == kBait) return i < home->baitInfos.size() ? home->baitInfos[i].Price : 0;
  return i < home->consumableInfos.size() ? home->consumableInfos[i].Price : 0;
}

void shopUI::showMoney() {
  const PlayerState* local = player();
  if (!moneyAMount || !local || !local->materialowned) return;
  const auto it = local->materialowned->find(ProfileDefaults::kMoneyKey);
  moneyAMount->setText(std::to_string(it == local->materialowned->end() ? 0 : it->second));
}

// The money is refreshed on each call, the rest is set up once. loaded is set only after the
// profile was found, so a call that came too early is made good by a later one.
void shopUI::firstTimeLoad() {
  showMoney();
  if (loaded) return;
  PlayerState* local = player();
  if (!local || !home) return;
  loaded = true;
  consumables = home->manager->itemBar().items;
  baits = home->baits;
  craftableitm = {0, 1, 2, 6, 7, 8, 15, 9, 10, 11, 12};
  baitsToBuy.resize(18);
  std::iota(baitsToBuy.begin(), baitsToBuy.end(), 0);
  promo.assign(kPromotions, -1);
  // Grows the list to one string per slot and never shortens it, since drawPromotions indexes it
  // by slot.
  if (local->promotedItems.size() < kPromotions) local->promotedItems.resize(kPromotions);
  drawPromotions(0, static_cast<std::size_t>(promoConsumableCOunt), craftableitm);
  drawPromotions(static_cast<std::size_t>(promoConsumableCOunt), static_cast<std::size_t>(promoBaiCount), baitsToBuy);
}

// Slots renew only against a time the backend gave: until then the player's current time is the
// minimum and every renewal lies after it.
void shopUI::drawPromotions(std::size_t first, std::size_t count, const std::vector<int>& from) {
  PlayerState& local = *player();
  const DateTime now = local.currentTime;
  for (std::size_t s = first; s < first + count && s < kPromotions; ++s) {
    const RenewalSlot slot = RenewalSlot::parse(local.promotedItems[s]);
    if (now != DateTime::minValue() && slot.isDue(now) && !from.empty()) {
      const RenewalSlot renewed{
          from[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(from.size())))], now.addDays(1)};
      // The code goes both to promo, which the page reads, and with its new due time into the
      // profile, so the same item comes back until a day has passed.
      promo[s] = renewed.code;
      local.promotedItems[s] = renewed.toString();
    } else {
      // A slot not yet due keeps its stored code. That includes the -1 written when its item was
      // taken, so a taken slot stays empty until it renews.
      promo[s] = slot.code;
    }
  }
}

// A visible strip must slide out before it can be refilled; a hidden one is filled and slid in at
// once. intransition is set before the routine starts, so a second tap cannot start a rival one on
// the same strip.
void shopUI::itemsAppear(int mode) {
  progressionManager::shared(engine()).buttonClicked = kPageSignal;
  if (!itemSpace) return;
  GameObject& strip = itemSpace->gameObject();
  if (strip.activeSelf()) {
    if (intransition) return;
    currentMode = mode;
    intransition = true;
    startRoutine(itemSpaceOut(mode));
  } else {
    currentMode = mode;
    intransition = true;
    strip.setActive(true);
    startRoutine(itemMoveIn(mode));
  }
}

// Half a second of damping need not reach the target, because itemMoveIn puts the strip at its own
// starting point anyway.
Routine shopUI::itemSpaceOut(int mode) {
  Transform& strip = itemSpace->transform();
  const Vec3 target = strip.localPosition() + Vec3{kAway, 0, 0};
  Vec3 velocity{};
  for (float t = 0; t < 0.5f; t += engine().time().deltaTime()) {
    strip.setLocalPosition(
        mathf::smoothDamp(strip.localPosition(), target, velocity, 0.2f, kInf, engine().time().deltaTime()));
    co_await nextFrame();
  }
  // Drags leave the tiles scattered, so they are put back while the strip is away. From left to
  // right the row then reads 8, 9, 0, 1 and so on to 7.
  for (std::size_t i = 0; i < items.size() && i < kTiles; ++i) {
    if (!items[i]) continue;
    const float x = i < 8 ? kFirstX + kGap * static_cast<float>(i) : i == 8 ? kTile8X : kTile9X;
    items[i]->transform().setLocalPosition({x, kRowY, 0});
  }
  co_await itemMoveIn(mode);
}

// The tiles are filled before the first frame of movement, so the old page never slides in.
Routine shopUI::itemMoveIn(int mode) {
  fillPage(mode);
  Transform& strip = itemSpace->transform();
  strip.setLocalPosition({-kAway, 0, 0});
  Vec3 velocity{};
  for (float t = 0; t < 2; t += engine().time().deltaTime()) {
    strip.setLocalPosition(
        mathf::smoothDamp(strip.localPosition(), Vec3{}, velocity, 0.3f, kInf, engine().time().deltaTime()));
    co_await nextFrame();
  }
  // Damping only approaches zero, so the strip is set there exactly. Drags and page changes are
  // accepted again from here on.
  strip.setLocalPosition({});
  intransition = false;
}

void shopUI::fillPage(int mode) {
  if (mode == kConsumablePage || mode == kBaitPage) {
    const int type = mode == kConsumablePage ? kConsumable : kBait;
    const int n = static_cast<int>(saleList(type).size());
    for (std::size_t i = 0; i < items.size() && i < kTiles; ++i) {
      // Tiles 8 and 9 stand left of tile 0 and show the list's last two entries.
      const int entry = i < 8 ? static_cast<int>(i) : n - 2 + static_cast<int>(i - 8);
      // The double modulo brings a negative entry back into range: with a single item tile 8 would
      // ask for 1 - 2 = -1 and gets 0. With eleven items tiles 8 and 9 show entries 9 and 10.
      showSale(i, type, ((entry % n) + n) % n);
    }
    return;
  }
  for (std::size_t i = 0; i < items.size() && i < kTiles; ++i) {
    if (!items[i]) continue;
    GameObject& t = items[i]->gameObject();
    // Tiles 6 to 9 have no promotion slot and get -1, which hides them just like a slot already
    // taken.
    const int index = i < kPromotions ? promo[i] : -1;
    t.setActive(index >= 0);
    if (index < 0) continue;
    const int type = i < static_cast<std::size_t>(promoConsumableCOunt) ? kConsumable : kBait;
    ItemUi* info = tile(i);
    info->itemType = type;
    info->IndexOfItem = index;
    info->IndexInOwned = static_cast<int>(i);
    showPicture(i, type, index);
    for (std::size_t c = 0; c < t.childCount(); ++c) setActive(t.child(c), c == kMark || c == kPicture);
  }
}

// Entry and item index differ. Entry 6 of craftableitm is item 15: IndexOfItem gets 15 for the
// price and picture, IndexInOwned gets 6, from which moveItem counts on to the next tile's entry.
void shopUI::showSale(std::size_t i, int type, int entry) {
  ItemUi* info = tile(i);
  const std::vector<int>& list = saleList(type);
  if (!info || entry < 0 || static_cast<std::size_t>(entry) >= list.size()) return;
  const int index = list[static_cast<std::size_t>(entry)];
  GameObject& t = items[i]->gameObject();
  t.setActive(true);
  info->itemType = type;
  info->IndexOfItem = index;
  info->IndexInOwned = entry;
  showPicture(i, type, index);
  for (std::size_t c = 0; c < t.childCount(); ++c) setActive(t.child(c), c == kPriceTag || c == kPicture);
  GameObject* tag = t.child(kPriceTag);
  GameObject* price = tag ? tag->child(0) : nullptr;
  if (Text* label = price ? price->getComponent<Text>() : nullptr) label->setText(std::to_string(priceOf(type, index)));
}

void shopUI::showPicture(std::size_t i, int type, int index) {
  GameObject* picture = items[i]->gameObject().child(kPicture);
  Image* image = picture ? picture->getComponent<Image>() : nullptr;
  const std::vector<std::shared_ptr<const Sprite>>& pictures = type == kBait ? baits : consumables;
  if (image && index >= 0 && static_cast<std::size_t>(index) < pictures.size())
    image->setSprite(pictures[static_cast<std::size_t>(index)]);
}

// Hands over one piece. A bait adds 1 to its count; a consumable lives in the bag as 100 * count +
// index, so one more piece is + 100. For item 2 a stack of 1902 becomes 2002, which is full, and
// the next piece starts a new stack at 102. The index must stay below 100 for this to work.
void shopUI::give(int type, int index) {
  PlayerState& local = *player();
  if (type == kBait) {
    if (local.baitOwned) ++(*local.baitOwned)[index];
    return;
  }
  std::vector<int>& bag = local.itemsOwned;
  auto stack = std::find_if(bag.begin(), bag.end(), [&](int s) { return s % 100 == index && s < kFullStack; });
  if (stack != bag.end())
    *stack += 100;
  else
    bag.push_back(100 + index);
  if (uiItemPanel) uiItemPanel->reset = uiItemPanel::kConsumable;
}

// index is the tapped tile, not an item; the tile's ItemUi says what it holds.
void shopUI::purchase(int index) {
  ItemUi* info = index >= 0 ? tile(static_cast<std::size_t>(index)) : nullptr;
  PlayerState* local = player();
  if (!info || !local || !local->materialowned) return;
  const int type = info->itemType, item = info->IndexOfItem;
  // A sale needs the tile's type to match the page. The promotion page matches neither type, so
  // its tiles go on to the advert below.
  const bool sale =
      (type == kConsumable && currentMode == kConsumablePage) || (type == kBait && currentMode == kBaitPage);
  if (sale) {
    const int price = priceOf(type, item);
    // operator[] adds a missing money entry as 0, so such a profile counts as having no money. The
    // reference stays valid across give, which does not touch materialowned.
    int& money = (*local->materialowned)[ProfileDefaults::kMoneyKey];
    if (money < price) {
      HomeScreenUi::shared(engine()).errorsound = true;
      if (moneyAMount && moneyAMount->gameObject().parent())
        shake({&moneyAMount->gameObject().parent()->transform()}, kShakeTime);
      return;
    }
    give(type, item);
    money -= price;
    showMoney();
    if (moneyEffect) {
      moneyEffect->transform().setLocalPosition(items[static_cast<std::size_t>(index)]->transform().localPosition());
      moneyEffect->play();
    }
    return;
  }
  if (type != kConsumable && type != kBait) return;
  // One waiting routine at a time: with two, a single finished advert would hand out both items.
  if (adsShowing_.valid()) stopRoutine(adsShowing_);
  // Cleared before the wait begins, or a flag left over from an earlier advert would give the item
  // at once.
  AdsManager::shared(engine()).rewardedAdFinished = false;
  adsShowing_ = startRoutine(delayedPromotePurchase(item, index, type));
  if (home->manager->adsManager) home->manager->adsManager->ShowRewardedAd();
}

// Suspends until the advert reports its end. If that never comes, nothing is given and the slot
// keeps its item.
Routine shopUI::delayedPromotePurchase(int itemIndex, int index, int itemType) {
  AdsManager::Shared& flags = AdsManager::shared(engine());
  co_await until([&flags] { return flags.rewardedAdFinished; });
  give(itemType, itemIndex);
  const std::size_t i = static_cast<std::size_t>(index);
  if (i < items.size() && items[i]) items[i]->gameObject().setActive(false);
  PlayerState& local = *player();
  if (i < local.promotedItems.size()) {
    RenewalSlot slot = RenewalSlot::parse(local.promotedItems[i]);
    // Only the code changes; the due time is written back as it was, so taking the item does not
    // delay or hasten the slot's renewal.
    slot.code = -1;
    local.promotedItems[i] = slot.toString();
  }
  if (i < promo.size()) promo[i] = -1;
  flags.rewardedAdFinished = false;
}

void shopUI::shake(std::vector<Ref<Transform>> toShake, float time) {
  startRoutine(RefusalShake::shake(engine(), std::move(toShake), time));
}

// Works on the two sale pages only. All tiles move by the drag first, then those past the edge in
// the drag's direction are put at the other end with the entry that follows there.
void shopUI::moveItem(const PointerEvent& data) {
  if (intransition || currentMode > kBaitPage || currentMode < kConsumablePage || items.size() < kTiles) return;
  const float dx = data.delta.x;
  const float step = dx * HomeScreenUi::shared(engine()).unitPerPixel;
  for (const Ref<RectTransform>& t : items)
    if (t) t->transform().setLocalPosition(t->transform().localPosition() + Vec3{step, 0, 0});
  const int n = static_cast<int>(saleList(currentMode == kConsumablePage ? kConsumable : kBait).size());
  if (n == 0) return;
  // Position and entry both come from the neighbour and not from the tile's own past, so spacing
  // and list order hold together. shift is 1 to the right of the neighbour and -1 to its left; the
  // double modulo turns -1 into n - 1.
  auto moveBeside = [&](std::size_t i, std::size_t neighbour, float offset, int shift) {
    Transform& t = items[i]->transform();
    const Vec3 next = items[neighbour]->transform().localPosition();
    t.setLocalPosition({next.x + offset, t.localPosition().y, t.localPosition().z});
    const ItemUi* beside = tile(neighbour);
    showSale(i, beside->itemType, ((beside->IndexInOwned + shift) % n + n) % n);
  };
  // Tile 8 rests at -1040, already past the left edge, so the first drag to the left puts it 230
  // right of tile 7. Tile 7 shows entry 7, so tile 8 now shows entry 8.
  if (dx < 0) {
    for (std::size_t i = 0; i < kTiles; ++i)
      if (items[i]->transform().localPosition().x < kLeftEdge) moveBeside(i, i == 0 ? kTiles - 1 : i - 1, kGap, 1);
  } else {
    // Counts down so that tile 9, when it crosses together with tile 8, is placed first only if it
    // lies beside tile 0; each tile takes its place left of the next one in the ring.
    for (std::size_t i = kTiles; i-- > 0;)
      if (items[i]->transform().localPosition().x > kRightEdge) moveBeside(i, (i + 1) % kTiles, -kGap, -1);
  }
}

}  // namespace tf
