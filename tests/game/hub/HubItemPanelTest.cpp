// The equipment menu's belongings as the player taps them: armour and bows worn at once, the
// bag's consumables moved into the three item slots within their limits and back, the lists
// switched with their shrink-and-grow, and the carousel dragged to the ends of a short list.
#include "tests/game/hub/HubPhone.h"

#include "game/data/CatalogueCodes.h"
#include "game/data/CatalogueSet.h"
#include "game/hub/ItemUi.h"
#include "game/hub/uiItemPanel.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

#include <array>

namespace tf::test {
namespace {

// Drives the equipment panel on a booted phone and compares the profile's lists, the codes in the
// tiles and the text on screen, which must agree after a tap. A test seeds the profile before
// boot, opens the menu and picks a list, settling in between because switches and shakes run over
// several frames. Codes pack two values: the hundreds are a level or a count and the rest is the
// item, so 215 is armour 15 at +2 and 307 is three of item 7. The drag tests call the panel's move
// handler directly to get exact distances.
const std::string kGrid = "Equip/Items/Grid/Box";

// A phone with lookups for this menu. They dereference what they find without a check, so the
// phone must be booted and the path must exist.
struct ItemPhone : HubPhone {
  using HubPhone::HubPhone;
  uiItemPanel& panel() { return *hub().equipPanel; }
  // The tile is the box's second child, so the box itself can stay active while its tile is
  // hidden. The three item slots carry their ItemUi directly.
  ItemUi& tileOf(int box) { return *at(kGrid + std::to_string(box)).child(1)->getComponent<ItemUi>(); }
  std::string label(int box) { return at(kGrid + std::to_string(box) + "/Label/Text").getComponent<Text>()->text(); }
  std::string slotCount(int slot) {
    return at("Equip/Items/Slot" + std::to_string(slot) + "/Count/Text").getComponent<Text>()->text();
  }
  // The button toggles: a second call closes the menu, which the redraw test relies on.
  void openMenu() {
    tap("EquipButton");
    settle();
  }
  void showList(const char* button) {
    tap(std::string("Equip/Items/") + button);
    settle();
  }
  void tapBox(int box) { tap(kGrid + std::to_string(box)); }
  // The tap's sound as the tile's button asks for it after the tap.
  bool errorClipPlayed() {
    // Compares the clip set on the source, not whether it is still sounding, so it reflects the
    // latest sound asked for through that source.
    const HubAudio& audio = hub().audio();
    return audio.UIsoundSource->clip() == audio.UISounds[HubAudio::kErrorSound];
  }
};

TEST(HubItemPanel, OpeningDrawsTheArmourFromTheSecondColumnAndTheCarriedItems) {
  ItemPhone phone("open", [](PlayerData& d) {
    d.armorOWned = {0, 3, 215};
    d.itemsEquipped = {-1, 307, -1};
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  // Entry e in box e + 3, running down the columns; the first column and the rest empty.
  const struct {
    int box, code, entry;
    bool shown;
    const char* label;
  } cells[] = {{0, -1, -1, false, ""},  {2, -1, -1, false, ""}, {3, 0, 0, true, ""},    {4, 3, 1, true, ""},
               {5, 215, 2, true, "+2"}, {6, -1, -1, false, ""}, {17, -1, -1, false, ""}};
  // Box 5 holds entry 5 - 3 = 2, which is code 215 and reads "+2". Codes under 100 have no level
  // and an empty label.
  for (const auto& c : cells) {
    SCOPED_TRACE(c.box);
    ItemUi& tile = phone.tileOf(c.box);
    EXPECT_EQ(tile.IndexOfItem, c.code);
    EXPECT_EQ(tile.IndexInOwned, c.entry);
    // An empty tile has -1 for its code and entry but still carries the type of the list on show.
    EXPECT_EQ(tile.itemType, uiItemPanel::kArmor);
    EXPECT_EQ(tile.gameObject().activeSelf(), c.shown);
    EXPECT_EQ(phone.label(c.box), c.label);
  }
  EXPECT_EQ(phone.at("Equip/Items/Slot1").getComponent<ItemUi>()->IndexOfItem, 307);
  EXPECT_TRUE(phone.at("Equip/Items/Slot1/Picture").activeSelf());
  EXPECT_EQ(phone.slotCount(1), "3");
  EXPECT_EQ(phone.at("Equip/Items/Slot0").getComponent<ItemUi>()->IndexOfItem, -1);
  EXPECT_FALSE(phone.at("Equip/Items/Slot0/Picture").activeSelf());
  // The profile's own lists, not copies.
  EXPECT_EQ(phone.panel().ArmorOwned, &phone.player()->armorOWned);
  EXPECT_EQ(phone.panel().itemEquipped, &phone.player()->itemsEquipped);
}

TEST(HubItemPanel, TappingArmourOrABowWearsItAtOnce) {
  ItemPhone phone("wear", [](PlayerData& d) {
    // Entries 1, 2 and 3 land in boxes 4, 5 and 6, which is where the cases below tap.
    d.armorOWned = {0, 201, 215, 3};
    d.weaponOwned = {0, 100};
  });
  ASSERT_TRUE(phone.boot());
  PlayerState& hunter = *phone.player();
  phone.openMenu();
  // The order matters: 201 is the last armour worn and 100 the last bow, and the statistics
  // checked after the loop belong to that pair.
  const struct {
    const char* list;
    int box, code;
    const char* path;
    const char* label;
  } cases[] = {{"Armors", 5, 215, "Player/15/15Armor", "+2"},
               {"Armors", 6, 3, "Player/03/03Armor", ""},
               {"Armors", 4, 201, "Player/01/01Armor", "+2"},
               {"Bows", 4, 100, "Player/00/00Weapon", "+1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    phone.showList(c.list);
    EXPECT_EQ(phone.label(c.box), c.label);
    phone.tapBox(c.box);
    const bool armour = std::string(c.list) == "Armors";
    EXPECT_EQ(armour ? hunter.equipedArmor : hunter.equipedWeapon, c.code);
    // The picture's path uses the item without its level: 215 % 100 = 15 gives
    // "Player/15/15Armor".
    EXPECT_EQ((armour ? hunter.armor : hunter.weapon)->path(), c.path);
    // Child 3 is the armour and child 4 the weapon. The new picture must be on the "UI" layer just
    // as the one it replaces was.
    EXPECT_EQ(hunter.gameObject().child(armour ? 3 : 4)->sortingLayer(), "UI");  // still on the stand
    EXPECT_EQ(progressionManager::shared(phone.engine).buttonClicked, 41);
    EXPECT_FALSE(phone.errorClipPlayed());
  }
  // Armour 201 and the bow at level 1, each half of the display from its own tap.
  const CatalogueSet set = CatalogueSet::load(phone.engine.assets(), 1);
  // 201 is item 1 at level 2, hence the base of entry 1 plus two level steps. The figures come
  // from the catalogue, so the test follows changes to its data.
  const int defence = CatalogueCodes::decodeDefence(set.armorInfo[1].Defence).base +
                      2 * CatalogueCodes::decodeArmorMax(set.armorInfo[1].Max).defencePerLevel;
  // 100 is item 0 at level 1: one level step on top of the base.
  const int attack = CatalogueCodes::decodeAttack(set.weaponInfo[0].Attack).base +
                     CatalogueCodes::decodeBowMax(set.weaponInfo[0].Max).damagePerLevel;
  EXPECT_EQ(phone.at("Equip/Stats/Defence/Base").getComponent<Text>()->text(), std::to_string(defence));
  EXPECT_EQ(phone.at("Equip/Stats/Attack/Base").getComponent<Text>()->text(), std::to_string(attack));
  EXPECT_EQ(hunter.stats().defence, defence);  // the hunter's own statistics follow
}

TEST(HubItemPanel, AListButtonShrinksTheBoxesAndGrowsThemBackWithThatList) {
  ItemPhone phone("switch", [](PlayerData& d) { d.weaponOwned = {0, 3, 100, 203}; });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  // A bare tap instead of showList, because settling would run past the half-way state checked
  // next.
  phone.tap("Equip/Items/Bows");
  EXPECT_EQ(progressionManager::shared(phone.engine).buttonClicked, 21);
  // Both directions are locked while the boxes change size, so a drag cannot shift columns under
  // the animation. They open again once it is over.
  EXPECT_FALSE(phone.panel().moveLeft);
  EXPECT_FALSE(phone.panel().moveRight);
  phone.engine.runFrames(20);
  EXPECT_LT(phone.at(kGrid + "3").transform().localScale().x, 0.9f);
  phone.settle();
  for (int box = 3; box <= 6; ++box) {
    EXPECT_EQ(phone.tileOf(box).itemType, uiItemPanel::kBow);
    EXPECT_EQ(phone.tileOf(box).IndexInOwned, box - 3);
  }
  EXPECT_EQ(phone.label(5), "+1");
  EXPECT_EQ(phone.label(6), "+2");
  EXPECT_FALSE(phone.tileOf(7).gameObject().activeSelf());
  // The scale must end at exactly 1, or repeated switches would let the boxes drift in size.
  EXPECT_EQ(phone.at(kGrid + "3").transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_TRUE(phone.panel().moveLeft);
  EXPECT_TRUE(phone.panel().moveRight);
}

// The slot rules, each tap on the bag's first stack (box 3).
struct SlotCase {
  const char* name;
  // Codes are count * 100 + item, and -1 is an empty slot. An empty bag list means the stack was
  // used up and its entry removed.
  std::vector<int> bag, slots, bagAfter, slotsAfter;
  // Slots expected to shake as a refusal; empty when the move succeeds.
  std::vector<int> shaken;
};
// A slot holds at most five of an item. With 1207 in the bag and 307 in the slot, two move over:
// the slot becomes 507 and the bag keeps 1007. With 112 against a slot holding 110 nothing moves,
// since items 10 to 14 exclude each other even when they differ.
const SlotCase kSlotCases[] = {
    {"AllMovedIntoTheFirstEmptySlot", {506}, {-1, -1, -1}, {}, {506, -1, -1}, {}},
    {"TopsUpTheSlotHoldingIt", {1207}, {307, -1, -1}, {1007}, {507, -1, -1}, {}},
    {"TheLastSlotHoldingItIsTopped", {206}, {106, -1, 306}, {}, {106, -1, 506}, {}},
    {"AFullSlotShakes", {1007}, {507, -1, -1}, {1007}, {507, -1, -1}, {0}},
    {"OneOfTenToFourteenAtATime", {112}, {-1, 110, -1}, {112}, {-1, 110, -1}, {1}},
    {"NoSlotFreeShakesAllThree", {104}, {101, 202, 303}, {104}, {101, 202, 303}, {0, 1, 2}},
};

class HubItemSlots : public testing::TestWithParam<SlotCase> {};

TEST_P(HubItemSlots, TappingAConsumableMovesWhatTheSlotMayHold) {
  const SlotCase& c = GetParam();
  ItemPhone phone(c.name, [&](PlayerData& d) {
    d.itemsOwned = c.bag;
    d.itemsEquipped = c.slots;
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.showList("Bag");
  // Resting positions are taken before the tap, as the only reference for telling a shaking slot
  // from a still one.
  std::array<float, 3> home{};
  for (int s = 0; s < 3; ++s) home[static_cast<std::size_t>(s)] = phone.x("Equip/Items/Slot" + std::to_string(s));
  phone.tapBox(3);
  phone.engine.runFrames(6);  // into the shake
  for (int s = 0; s < 3; ++s) {
    const bool shaken = std::find(c.shaken.begin(), c.shaken.end(), s) != c.shaken.end();
    // Checked both ways: a refusing slot must be away from its place, and the others must not have
    // moved at all, even if they just received items.
    EXPECT_EQ(phone.x("Equip/Items/Slot" + std::to_string(s)) != home[static_cast<std::size_t>(s)], shaken)
        << "slot " << s;
  }
  EXPECT_FALSE(phone.errorClipPlayed());  // the equipment panel's refusals only shake
  phone.settle();
  // The profile is compared whole, so a move that added to the slot without taking from the bag,
  // or the reverse, would show here.
  EXPECT_EQ(phone.player()->itemsOwned, c.bagAfter);
  EXPECT_EQ(phone.player()->itemsEquipped, c.slotsAfter);
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const int code = c.slotsAfter[static_cast<std::size_t>(s)];
    EXPECT_EQ(phone.at("Equip/Items/Slot" + std::to_string(s)).getComponent<ItemUi>()->IndexOfItem, code);
    EXPECT_EQ(phone.x("Equip/Items/Slot" + std::to_string(s)), home[static_cast<std::size_t>(s)]);  // back in place
    // An empty slot has no count to compare. For 506 the text is 506 / 100 = 5.
    if (code > 99) {
      EXPECT_EQ(phone.slotCount(s), std::to_string(code / 100));
    }
  }
  // The grid shows the bag as it is now.
  EXPECT_EQ(phone.tileOf(3).gameObject().activeSelf(), !c.bagAfter.empty());
  if (!c.bagAfter.empty()) {
    EXPECT_EQ(phone.label(3), std::to_string(c.bagAfter[0] / 100));
  }
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HubItemSlots, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HubItemPanel, TappingASlotPutsItsItemsBackOnTheirStackOrAtTheEndOfTheBag) {
  const struct {
    const char* name;
    std::vector<int> bag, bagAfter;
    // The text on box 4, which shows the bag's second entry.
    const char* secondLabel;
  } cases[] = {{"stack", {201, 1005}, {201, 1305}, "13"}, {"new", {201}, {201, 305}, "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ItemPhone phone(std::string("unequip-") + c.name, [&](PlayerData& d) {
      d.itemsOwned = c.bag;
      d.itemsEquipped = {-1, 305, -1};
    });
    ASSERT_TRUE(phone.boot());
    phone.openMenu();
    phone.tap("Equip/Items/Slot1");
    phone.settle();
    EXPECT_EQ(phone.player()->itemsOwned, c.bagAfter);
    EXPECT_EQ(phone.player()->itemsEquipped, (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(phone.at("Equip/Items/Slot1/Picture").activeSelf());
    EXPECT_FALSE(phone.at("Equip/Items/Slot1/Count").activeSelf());
    EXPECT_EQ(phone.slotCount(1), "");
    EXPECT_EQ(phone.at("Equip/Items/Slot1").getComponent<ItemUi>()->IndexOfItem, -1);
    // The menu had opened on the armour, so giving items back also switches the list.
    EXPECT_EQ(phone.tileOf(3).itemType, uiItemPanel::kConsumable);  // the bag is shown
    EXPECT_EQ(phone.label(4), c.secondLabel);
  }
}

TEST(HubItemPanel, AnotherPanelsChangeIsRedrawnAtTheNextOpeningOnly) {
  ItemPhone phone("reset", [](PlayerData& d) { d.weaponOwned = {0, 203}; });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.openMenu();  // closed
  // Set by hand, as another panel would after changing the bows. The value names the list to
  // redraw, and the panel returns it to 0 once the opening has used it.
  phone.panel().reset = uiItemPanel::kBow;
  phone.openMenu();
  EXPECT_EQ(phone.panel().reset, 0);
  EXPECT_EQ(phone.tileOf(4).IndexOfItem, 203);
  EXPECT_EQ(phone.label(4), "+2");
  phone.openMenu();
  phone.openMenu();
  // With reset at 0 this opening redraws nothing and must not fall back to another list.
  EXPECT_EQ(phone.tileOf(4).IndexOfItem, 203);  // left as it was shown
}

// Four bows fill boxes 3-6: the first column to wrap either way meets an empty one.
TEST(HubItemPanel, DraggingAShortListStopsOnceOneColumnHasWrapped) {
  ItemPhone phone("drag", [](PlayerData& d) { d.weaponOwned = {0, 3, 100, 203}; });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.showList("Bows");
  uiItemPanel& panel = phone.panel();
  const float perPixel = HomeScreenUi::shared(phone.engine).unitPerPixel;
  // The drag below divides by this factor.
  ASSERT_GT(perPixel, 0);
  // The handler takes pixels, so the wanted distance in interface units is divided by units per
  // pixel. Going round the touch input keeps the distance exact.
  auto drag = [&](float units) { panel.moveItem(PointerEvent{0, {}, {}, {units / perPixel, 0}, nullptr}); };

  drag(-10);
  EXPECT_FALSE(panel.moveLeft);
  // The first column has moved behind the last one, 205 units to the right of box 15.
  EXPECT_NEAR(phone.x(kGrid + "0"), phone.x(kGrid + "15") + 205, 1e-3);
  EXPECT_FALSE(phone.tileOf(0).gameObject().activeSelf());
  const float stopped = phone.x(kGrid + "3");
  drag(-10);
  // A drag in a stopped direction must not move the boxes at all, not even by part of a column.
  EXPECT_EQ(phone.x(kGrid + "3"), stopped);

  // Choosing the list again puts the columns back and reopens both directions, so the second half
  // starts from the same state as the first.
  phone.showList("Bows");  // back home
  drag(10);
  EXPECT_FALSE(panel.moveRight);
  EXPECT_NEAR(phone.x(kGrid + "15"), phone.x(kGrid + "0") - 205, 1e-3);
  EXPECT_FALSE(phone.tileOf(15).gameObject().activeSelf());
  const float held = phone.x(kGrid + "3");
  drag(10);
  EXPECT_EQ(phone.x(kGrid + "3"), held);
  // Stopping one direction leaves the other open, so the player can always drag back.
  EXPECT_TRUE(panel.moveLeft);
}

// A longer list scrolls on: the column wrapping in from the left takes the entries three on
// from its neighbour's, or empties when there are none; only an empty row-0 neighbour (the end
// of the list in view) stops the drag.
TEST(HubItemPanel, DraggingALongerListBringsTheNextEntriesIn) {
  // With 20 entries the last column shows 12 to 14 before the wrap, so boxes 0 to 2 take 15 to 17.
  // With 13, box 15 shows entry 12, the last one: the wrapped column empties, but its row-0
  // neighbour is filled and the drag goes on.
  const struct {
    int owned;
    std::vector<int> wrapped;  // what boxes 0-2 show after the first column has wrapped
  } cases[] = {{20, {15, 16, 17}}, {13, {-1, -1, -1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    ItemPhone phone("drag-" + std::to_string(c.owned), [&](PlayerData& d) {
      d.armorOWned.clear();
      for (int i = 0; i < c.owned; ++i) d.armorOWned.push_back(i % 4);
    });
    ASSERT_TRUE(phone.boot());
    phone.openMenu();
    uiItemPanel& panel = phone.panel();
    const float perPixel = HomeScreenUi::shared(phone.engine).unitPerPixel;
    panel.moveItem(PointerEvent{0, {}, {}, {-10 / perPixel, 0}, nullptr});
    // Entries are compared rather than codes, because the codes repeat every four items and could
    // not tell one column from another.
    for (int box = 0; box < 3; ++box) EXPECT_EQ(phone.tileOf(box).IndexInOwned, c.wrapped[box]);
    EXPECT_TRUE(panel.moveLeft);
    EXPECT_TRUE(panel.moveRight);
  }
}

}  // namespace
}  // namespace tf::test
