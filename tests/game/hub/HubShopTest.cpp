// The shop as the player taps it: the three pages in the strip, the consumable carousel's order
// and its wrap under a dragging finger, sales for money onto the bag's stacks and the bait
// store, refusals when money is short, the daily promotions drawn against the player's clock,
// and a promoted bait taken through a watched advert.
#include "tests/game/hub/HubPhone.h"

#include "engine/render/ParticleSystem.h"
#include "engine/services/HouseAdvertCard.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/ItemUi.h"
#include "game/hub/shopUI.h"
#include "game/hub/uiItemPanel.h"
#include "game/player/PlayerState.h"
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tf::test {
namespace {

constexpr int kMoney = ProfileDefaults::kMoneyKey;
// A fixed moment makes the promotion ends built from it with addDays the same on every run.
const DateTime kNow = *DateTime::fromParts(2026, 12, 21, 10, 0, 0);

// The hub's assets with the game's own consumable and bait catalogues (their prices).
const std::filesystem::path& shopAssets() {
  // Built once, on the first call, and shared by the later phones. Being static, it keeps the
  // returned root valid after the function has returned.
  static const AssetOverlay overlay = [] {
    const std::filesystem::path hub = hubAssets(), assets = TF_ASSET_DIR;
    AssetOverlay o("hub-shop");
    // OtherItems is left out here because it is mirrored by itself below, without the catalogues
    // that are then linked from the game's assets. Otherwise the hub's and the game's copies would
    // claim the same names.
    o.mirror(hub, "", {"OtherItems"});
    std::set<std::string> own;
    // Gives eight file names, from consumbleInfo1.json and BaitInfo1.json up to number 4.
    for (int L = 1; L <= 4; ++L)
      for (const char* f : {"consumbleInfo", "BaitInfo"}) own.insert(f + std::to_string(L) + ".json");
    o.mirror(hub / "OtherItems", "OtherItems", own);
    for (const std::string& f : own) o.link(std::filesystem::path("OtherItems") / f, assets / "OtherItems" / f);
    return o;
  }();
  return overlay.root();
}

struct ShopPhone : HubPhone {
  ShopPhone(const std::string& name, const std::function<void(PlayerData&)>& profile = {})
      : HubPhone("shop-" + name, profile, shopAssets()) {
    // A fatal gtest assertion cannot be used in a constructor, so a failed boot throws. The test
    // then fails before it touches a hub that is not there.
    if (!boot()) throw std::runtime_error("the hub did not come up");
  }

  // Null while no card is in the scene, so the tests wait for a card or check the pointer before
  // using it.
  HouseAdvertCard* advertCard() { return engine.scene().findObjectOfType<HouseAdvertCard>(); }
  shopUI& shop() { return *at("Shop").getComponent<shopUI>(); }
  static std::string tile(int i) { return "Shop/Strip/Tile" + std::to_string(i); }
  ItemUi& tileInfo(int i) { return *at(tile(i)).getComponent<ItemUi>(); }
  // Looks the money up with the map's operator[], so a profile without that key reads as 0 and
  // gains the entry.
  int money() { return (*player()->materialowned)[kMoney]; }
  void open() {
    tap("ShopButton");
    settle();
  }
  void page(const char* tab) {
    tap(std::string("Shop/") + tab);
    settle();
  }
  // The tiles that are on, left to right, as the list entries' item indices.
  std::vector<int> shownLeftToRight() {
    // The tile number says nothing certain about the place on screen: when the consumables open,
    // tiles 8 and 9 stand to the left of tile 0. Pairing each position with its item lets the sort
    // by x restore the visible order.
    std::vector<std::pair<float, int>> row;
    for (int i = 0; i < 10; ++i)
      if (at(tile(i)).activeSelf()) row.push_back({x(tile(i)), tileInfo(i).IndexOfItem});
    std::sort(row.begin(), row.end());
    std::vector<int> out;
    for (const auto& [x, index] : row) out.push_back(index);
    return out;
  }
  // A finger drags across the strip by `pixels`, in small steps, and lifts.
  void swipe(float pixels) {
    // The finger starts wherever tile 3 is now, so a second swipe begins from the place the first
    // one left it.
    const Vec2 from = at("Shop/Strip/Tile3").getComponent<RectTransform>()->screenRect().center();
    std::vector<TouchEvent> events{touch(0, 0, TouchPhase::Began, from)};
    // Twenty moves 0.02 seconds apart make a drag instead of one jump: a swipe of -900 advances 45
    // pixels at each step. With the first touch and the lift that is 22 events, and the 26 frames
    // run afterwards leave a few for the strip to follow.
    const int steps = 20;
    for (int k = 1; k <= steps; ++k)
      events.push_back(touch(0.02 * k, 0, TouchPhase::Moved, from + Vec2{pixels * k / steps, 0}));
    events.push_back(touch(0.02 * (steps + 1), 0, TouchPhase::Ended, from + Vec2{pixels, 0}));
    touches(std::move(events));
    engine.runFrames(steps + 6);
  }
};

TEST(HubShop, TheConsumablePageShowsTheLastTwoThenTheFirstEightAndWrapsUnderTheFinger) {
  ShopPhone phone("order");
  phone.open();
  EXPECT_FALSE(phone.at("Shop/Strip").activeSelf());  // no page before a tab is pressed
  phone.page("Consumables");
  EXPECT_EQ(phone.shop().currentMode, 1);
  // Eleven consumables are for sale but there are ten tiles, so one entry, 10, is out of view at
  // first. The numbers are item indices in the order of the sale list, which is why 15 stands
  // before 9.
  EXPECT_EQ(phone.shownLeftToRight(), (std::vector<int>{11, 12, 0, 1, 2, 6, 7, 8, 15, 9}));
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(phone.at(ShopPhone::tile(i) + "/PriceTag").activeSelf());
    EXPECT_FALSE(phone.at(ShopPhone::tile(i) + "/Promotion").activeSelf());
    EXPECT_EQ(phone.tileInfo(i).itemType, shopUI::kConsumable);
  }
  EXPECT_EQ(phone.text(ShopPhone::tile(0) + "/PriceTag/Price"), "100");  // consumable 0
  EXPECT_EQ(phone.text(ShopPhone::tile(3) + "/PriceTag/Price"), "30");   // consumable 6, the potion

  // Left past the end of the list: 10, 11, 12, 0 come in on the right.
  phone.swipe(-900);
  std::vector<int> shown = phone.shownLeftToRight();
  // The row is searched for item 9 because the test does not fix how many tiles a swipe passes.
  // The check for four entries from there must come before the range is built, or nine + 4 could
  // run past the end of the vector.
  const auto nine = std::find(shown.begin(), shown.end(), 9);
  ASSERT_NE(nine, shown.end());
  ASSERT_GE(shown.end() - nine, 4) << "the row should run on past consumable 9";
  EXPECT_EQ(std::vector<int>(nine, nine + 4), (std::vector<int>{9, 10, 11, 12}));
  // And back to the right: the entries before 11 come in on the left in turn.
  phone.swipe(1800);
  shown = phone.shownLeftToRight();
  const auto eleven = std::find(shown.begin(), shown.end(), 11);
  ASSERT_NE(eleven, shown.end());
  ASSERT_GE(eleven - shown.begin(), 2);
  EXPECT_EQ(*(eleven - 1), 10);
  EXPECT_EQ(*(eleven - 2), 9);
}

TEST(HubShop, ThePageButtonsSlideTheStripOutAndInWithTheBaitsAndThePromotions) {
  ShopPhone phone("pages", [](PlayerData& d) {
    // A slot is written as item, bar, end time, and -1 in place of the item means that the slot is
    // empty. Here slots 1 and 4 are empty.
    d.promotitems = {"6|" + kNow.addDays(1).toString(),  "-1|" + kNow.addDays(1).toString(),
                     "9|" + kNow.addDays(1).toString(),  "4|" + kNow.addDays(1).toString(),
                     "-1|" + kNow.addDays(1).toString(), "17|" + kNow.addDays(1).toString()};
  });
  phone.open();
  phone.page("Consumables");
  phone.tap("Shop/Baits");
  // Checked straight after the tap, without settling, because the next tap has to fall within the
  // slide.
  EXPECT_TRUE(phone.shop().intransition);
  phone.tap("Shop/Promotions");  // ignored while the strip slides
  phone.settle();
  EXPECT_EQ(phone.shop().currentMode, 2);
  EXPECT_FALSE(phone.shop().intransition);
  EXPECT_EQ(phone.x("Shop/Strip"), 0);
  // The same layout as for the consumables: of the 18 baits, the last two come first and then the
  // first eight.
  EXPECT_EQ(phone.shownLeftToRight(), (std::vector<int>{16, 17, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(phone.tileInfo(0).itemType, shopUI::kBait);
  EXPECT_EQ(phone.text(ShopPhone::tile(0) + "/PriceTag/Price"), "60");

  phone.page("Promotions");
  EXPECT_EQ(phone.shop().currentMode, 3);
  // Tiles 0 to 5 stand for the six slots, and the two holding -1 stay off. Tiles 6 to 9 have no
  // slot on this page.
  const std::vector<bool> on{true, false, true, true, false, true, false, false, false, false};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(phone.at(ShopPhone::tile(i)).activeSelf(), on[static_cast<std::size_t>(i)]);
    if (!on[static_cast<std::size_t>(i)]) continue;
    EXPECT_TRUE(phone.at(ShopPhone::tile(i) + "/Promotion").activeSelf());
    EXPECT_FALSE(phone.at(ShopPhone::tile(i) + "/PriceTag").activeSelf());
    // On this page IndexInOwned carries the slot number, which equals the tile number. The first
    // three slots hold consumables and the other three baits.
    EXPECT_EQ(phone.tileInfo(i).IndexInOwned, i);
    EXPECT_EQ(phone.tileInfo(i).itemType, i < 3 ? shopUI::kConsumable : shopUI::kBait);
  }
  EXPECT_EQ(phone.tileInfo(2).IndexOfItem, 9);
  EXPECT_EQ(phone.tileInfo(5).IndexOfItem, 17);
  // The promotion page does not scroll.
  const float before = phone.x(ShopPhone::tile(0));
  phone.swipe(-300);
  EXPECT_EQ(phone.x(ShopPhone::tile(0)), before);
}

struct SaleCase {
  const char* name;
  const char* tab;
  int tile;  // on the page as it opens
  int money;
  // An entry is the size of the stack times 100 plus the consumable's index: 506 is five of
  // consumable 6, and 1907 is nineteen of consumable 7. A stack ends at twenty, so one more makes
  // 2007 and the next starts a new stack, 107.
  std::vector<int> bag;
  // Baits are kept as index and count, so a sale raises the count, or adds the key with 1, and the
  // bag stays as it was.
  std::map<int, int> baits;
  int taps;
  int moneyAfter;
  std::vector<int> bagAfter;
  std::map<int, int> baitsAfter;
  // Speaks of the last tap only; in the first case the tap before it is a normal sale that spends
  // exactly all the money.
  bool refusedLast;
};

// Tiles 0-7 show the first eight entries, tiles 8 and 9 the last two: consumable 12 (tile 9)
// costs 120 and 7 (tile 4) 80; bait 3 (tile 3) costs 80 and bait 4 (tile 4) 100.
const SaleCase kSales[] = {
    {"TheLastMoneyBuysAndTheNextTapIsRefused",
     "Consumables",
     9,
     120,
     {506},
     {{3, 1}},
     2,
     0,
     {506, 112},
     {{3, 1}},
     true},
    {"AStackOfNineteenTakesOneMoreThenANewStackStarts",
     "Consumables",
     4,
     500,
     {1907},
     {},
     2,
     340,
     {2007, 107},
     {},
     false},
    {"ABaitNotOwnedYetStartsAtOne", "Baits", 4, 120, {506}, {{3, 1}}, 1, 20, {506}, {{3, 1}, {4, 1}}, false},
    {"ABaitOwnedGainsOne", "Baits", 3, 500, {506}, {{3, 1}}, 2, 340, {506}, {{3, 3}}, false},
};

class HubShopSales : public testing::TestWithParam<SaleCase> {};

// Taps one tile the given number of times, then compares the money, its label, the bag and the
// baits with the expected row. For the stack of nineteen, 500 falls to 420 and then 340, while
// 1907 becomes 2007 and then gains 107.
TEST_P(HubShopSales, ATapSellsOneForItsPriceOrIsRefusedWhenMoneyIsShort) {
  const SaleCase& c = GetParam();
  ShopPhone phone(c.name, [&](PlayerData& d) {
    // The whole map is replaced, so money is the only material in the profile and the sum is
    // exactly the case's own.
    d.materialOwned = std::map<int, int>{{kMoney, c.money}};
    d.itemsOwned = c.bag;
    d.baitOwned = c.baits;
  });
  phone.open();
  phone.page(c.tab);
  // Remembered before the first tap, as a refusal moves the money display and the test must know
  // where it belongs.
  const Vec3 moneyPlace = phone.at("Shop/Money").transform().localPosition();
  for (int k = 0; k < c.taps; ++k) phone.tap(ShopPhone::tile(c.tile));
  EXPECT_EQ(phone.money(), c.moneyAfter);
  EXPECT_EQ(phone.text("Shop/Money/Amount"), std::to_string(c.moneyAfter));
  EXPECT_EQ(phone.player()->itemsOwned, c.bagAfter);
  EXPECT_EQ(*phone.player()->baitOwned, c.baitsAfter);
  EXPECT_EQ(phone.errorClipPlayed(), c.refusedLast);
  if (c.refusedLast) {
    // Must be read right after the refused tap, while the shake still holds the display off its
    // place. After the 70 frames it has to be back exactly, with no drift left over.
    EXPECT_NE(phone.at("Shop/Money").transform().localPosition(), moneyPlace) << "the money should shake";
    phone.engine.runFrames(70);
    EXPECT_EQ(phone.at("Shop/Money").transform().localPosition(), moneyPlace);
  } else {
    // After a sale the effect plays at the tile that was tapped, so its position is compared with
    // that tile's.
    EXPECT_TRUE(phone.shop().moneyEffect->isPlaying());
    EXPECT_EQ(phone.shop().moneyEffect->transform().localPosition(),
              phone.at(ShopPhone::tile(c.tile)).transform().localPosition());
  }
  // A sale that changes the bag must also mark the equipment panel for a consumable reset. Bait
  // sales leave the bag alone and are not checked for it.
  if (std::string(c.tab) == "Consumables" && c.bagAfter != c.bag) {
    EXPECT_EQ(phone.hub().equipPanel->reset, uiItemPanel::kConsumable);
  }
}

// gtest builds the test names from these strings, so each must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HubShopSales, testing::ValuesIn(kSales),
                         [](const testing::TestParamInfo<SaleCase>& i) { return std::string(i.param.name); });

TEST(HubShop, PromotionsRenewOnlyWhenDueAndOnlyOnceTheClockIsKnown) {
  const std::string past = kNow.addDays(-1).toString(), future = kNow.addDays(1).toString();
  auto profile = [&](PlayerData& d) {
    // Slots 0, 3 and 5 are past their end and the others are not. Both groups contain an empty
    // slot, so the outcome has to depend on the time and not on whether a slot is empty.
    d.promotitems = {"6|" + past, "-1|" + future, "9|" + future, "-1|" + past, "4|" + future, "2|" + past};
  };
  {
    // Without server time no slot renews, even one long due.
    ShopPhone phone("promo-no-clock", profile);
    ASSERT_EQ(phone.player()->currentTime, DateTime::minValue());
    phone.open();
    EXPECT_EQ(phone.shop().promo, (std::vector<int>{6, -1, 9, -1, 4, 2}));
  }
  ShopPhone phone("promo-renew", profile);
  // Set before the shop is opened, because opening it is what draws the new promotions.
  phone.player()->currentTime = kNow;
  phone.open();
  const std::vector<int>& promo = phone.shop().promo;
  // A draw can give different items, so a renewed consumable slot is tested for membership in this
  // list and a bait slot for the range 0 to 17.
  const std::vector<int> sale{0, 1, 2, 6, 7, 8, 15, 9, 10, 11, 12};
  const std::string renewed = "|" + kNow.addDays(1).toString();
  const std::vector<PlayerState::Text>& slots = phone.player()->promotedItems;
  for (std::size_t s : {0u, 3u, 5u}) {
    SCOPED_TRACE(s);
    if (s < 3)
      EXPECT_NE(std::find(sale.begin(), sale.end(), promo[s]), sale.end());
    else
      EXPECT_TRUE(promo[s] >= 0 && promo[s] < 18);
    EXPECT_EQ(slots[s], std::to_string(promo[s]) + renewed);  // renewed even though item 6 was never taken
  }
  EXPECT_EQ(promo[1], -1);
  EXPECT_EQ(promo[2], 9);
  EXPECT_EQ(promo[4], 4);
  EXPECT_EQ(slots[1], "-1|" + future);
  EXPECT_EQ(slots[2], "9|" + future);
  // A second opening in the same visit draws nothing new.
  const std::vector<int> drawn = promo;
  // This tap closes the open shop, so that open() below really opens it a second time.
  phone.tap("ShopButton");
  phone.settle();
  phone.open();
  EXPECT_EQ(phone.shop().promo, drawn);
}

TEST(HubShop, APromotedBaitComesWithAWatchedAdvertAndItsSlotStaysEmptyUntilItRenews) {
  const std::string future = kNow.addDays(1).toString();
  ShopPhone phone("promo-advert", [&](PlayerData& d) {
    // 50 is less than the 80 that bait 3 costs, so the bait cannot have come from an ordinary
    // sale.
    d.materialOwned = std::map<int, int>{{kMoney, 50}};
    d.baitOwned = std::map<int, int>{{3, 1}};
    d.promotitems = {"6|" + future, "7|" + future, "9|" + future, "3|" + future, "4|" + future, "5|" + future};
  });
  // The rewarded advert must be loaded before the promotion is tapped.
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));
  phone.open();
  phone.page("Promotions");
  phone.tap(ShopPhone::tile(3));
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.advertCard() != nullptr; }, 30));
  EXPECT_EQ((*phone.player()->baitOwned)[3], 1) << "nothing before the reward";
  // The house advert's three seconds run to their end: the reward is earned.
  ASSERT_TRUE(phone.engine.runUntil([&] { return !phone.at(ShopPhone::tile(3)).activeSelf(); }, 200));
  EXPECT_EQ((*phone.player()->baitOwned)[3], 2);
  EXPECT_EQ(phone.money(), 50) << "a promotion costs no money";
  EXPECT_EQ(phone.shop().promo[3], -1);
  // Taking the promotion empties the slot but keeps its end time, so it stays empty until that
  // moment instead of being drawn again at once.
  EXPECT_EQ(phone.player()->promotedItems[3], "-1|" + future);
  EXPECT_FALSE(AdsManager::shared(phone.engine).rewardedAdFinished);
  // Reopened, the page shows the slot empty.
  if (HouseAdvertCard* card = phone.advertCard()) card->close();
  phone.engine.runFrames(10);
  // Leaving the page and coming back fills the tiles again from the slots, which shows that the
  // empty one was recorded and not just hidden.
  phone.page("Consumables");
  phone.page("Promotions");
  EXPECT_FALSE(phone.at(ShopPhone::tile(3)).activeSelf());
  EXPECT_TRUE(phone.at(ShopPhone::tile(4)).activeSelf());
}

TEST(HubShop, AnAdvertClosedEarlyGivesNothing) {
  const std::string future = kNow.addDays(1).toString();
  ShopPhone phone("promo-closed", [&](PlayerData& d) {
    d.itemsOwned = {506};
    d.promotitems = {"7|" + future, "7|" + future, "9|" + future, "3|" + future, "4|" + future, "5|" + future};
  });
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));
  phone.open();
  phone.page("Promotions");
  phone.tap(ShopPhone::tile(0));
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.advertCard() != nullptr; }, 30));
  // Far enough in for the card to be up, but closed before the advert has run its time.
  phone.engine.runFrames(20);
  phone.advertCard()->close();
  // Leaves time for a late reward to arrive, so the checks below do not pass merely by looking too
  // early.
  phone.engine.runFrames(120);
  // Consumable 7 is on offer, so a reward would have added an entry beside 506. The slot must also
  // keep its item and its end, so the player can try again.
  EXPECT_EQ(phone.player()->itemsOwned, (std::vector<int>{506}));
  EXPECT_TRUE(phone.at(ShopPhone::tile(0)).activeSelf());
  EXPECT_EQ(phone.player()->promotedItems[0], "7|" + future);
}

}  // namespace
}  // namespace tf::test
