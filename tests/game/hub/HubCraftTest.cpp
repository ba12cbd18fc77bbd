// The crafting menu as the player taps it: the cards drawn from the craftable lists against
// what the player holds, crafts and upgrades that take the recipe and hand over the piece,
// refusals that sound the error clip and shake what is missing, a card checked again against
// the profile when its craft is tapped, the lists switched, and the carousel dragged.
#include "tests/game/hub/HubPhone.h"

#include "game/data/ProfileDefaults.h"
#include "game/hub/ItemUi.h"
#include "game/hub/craftMaterialFullfilled.h"
#include "game/hub/craftUI.h"
#include "game/hub/uiItemPanel.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

#include <map>

namespace tf::test {
namespace {

constexpr int kMoney = ProfileDefaults::kMoneyKey;

// The hub's assets with the crafting catalogues in place of the hub's own.
const std::filesystem::path& craftAssets() {
  static const AssetOverlay overlay = [] {
    const std::filesystem::path hub = hubAssets(), fixtures = TF_FIXTURE_DIR;
    AssetOverlay o("hub-craft");
    o.mirror(hub, "", {"OtherItems"});
    o.mirror(hub / "OtherItems", "OtherItems", {"ArmorInfo1.json", "WeaponInfo1.json", "consumbleInfo1.json"});
    for (const char* f : {"ArmorInfo1.json", "WeaponInfo1.json", "consumbleInfo1.json"})
      o.link(std::filesystem::path("OtherItems") / f, fixtures / "game/craft" / f);
    return o;
  }();
  return overlay.root();
}

struct CraftPhone : HubPhone {
  CraftPhone(const std::string& name, const std::function<void(PlayerData&)>& profile)
      : HubPhone("craft-" + name, profile, craftAssets()) {}

  craftUI& panel() { return *hub().craftUI; }
  static std::string card(int j) { return "Craft/Cards/Card" + std::to_string(j); }
  std::string text(const std::string& path) {
    GameObject& go = at(path);
    if (Text* t = go.getComponent<Text>()) return t->text();
    return go.child(0)->getComponent<Text>()->text();
  }
  ItemUi& tileOf(int j) { return *at(card(j) + "/Tile").child(0)->getComponent<ItemUi>(); }
  std::map<int, int>& held() { return *player()->materialowned; }
  void openMenu() {
    tap("CraftButton");
    settle();
  }
  void showList(const char* button) {
    tap(std::string("Craft/") + button);
    settle();
  }
  void craft(int j) { tap(card(j) + "/Make"); }
  // Drags the cards by `units` vertically, as the finger's movement in pixels comes to.
  void drag(float units) {
    const float perPixel = HomeScreenUi::shared(engine).unitPerPixel;
    panel().moveItem(PointerEvent{0, {}, {}, {0, units / perPixel}, nullptr});
  }
  float y(int j) { return at(card(j)).transform().localPosition().y; }
};

// ---- the recipe cases, each on card 0 ----

struct RecipeCase {
  const char* name;
  const char* list;  // the list button
  std::vector<int> craftable, owned;
  std::map<int, int> holding;
  std::vector<std::pair<std::string, std::string>> shown;  // texts on card 0 before the tap
  std::vector<std::string> shaken;                         // on card 0; none: the craft goes through
  std::vector<int> craftableAfter, ownedAfter;
  std::map<int, int> holdingAfter;
};

const RecipeCase kRecipes[] = {
    {"FirstCraftTakesItsRecipe",
     "Armors",
     {4},
     {0},
     {{101, 5}, {102, 1}, {kMoney, 500}},
     {{"ArmourInfo/Need8", "3/3"}, {"ArmourInfo/Need9", "1/1"}, {"Price", "300"}},
     {},
     {104},
     {0, 4},
     {{101, 2}, {102, 0}, {kMoney, 200}}},
    {"UpgradeToTheTopLevelLeavesTheList",
     "Armors",
     {104},
     {0, 4},
     {{101, 5}, {103, 2}, {kMoney, 600}},
     {{"ArmourInfo/Need8", "1/1"}, {"ArmourInfo/Need9", "5/5"}, {"ArmourInfo/Need10", "2/2"}, {"Price", "600"}},
     {},
     {},
     {0, 104},
     {{101, 0}, {103, 0}, {kMoney, 0}}},
    {"UpgradeBelowTheTopMovesToTheNextLevel",
     "Armors",
     {101},
     {0, 1},
     {{1, 4}, {2, 1}, {kMoney, 400}},
     {{"ArmourInfo/Need8", "1/1"}, {"ArmourInfo/Need9", "4/4"}, {"ArmourInfo/Need10", "1/1"}},
     {},
     {201},
     {0, 101},
     {{1, 0}, {2, 0}, {kMoney, 0}}},
    {"ShortOfAMaterialShakesOnlyItsSlot",
     "Armors",
     {4},
     {0},
     {{101, 2}, {102, 1}, {kMoney, 500}},
     {{"ArmourInfo/Need8", "2/3"}, {"ArmourInfo/Need9", "1/1"}},
     {"ArmourInfo/Need8"},
     {4},
     {0},
     {{101, 2}, {102, 1}, {kMoney, 500}}},
    {"AMissingMaterialReadsZero",
     "Armors",
     {4},
     {0},
     {{101, 5}, {kMoney, 500}},
     {{"ArmourInfo/Need8", "3/3"}, {"ArmourInfo/Need9", "0/1"}},
     {"ArmourInfo/Need9"},
     {4},
     {0},
     {{101, 5}, {kMoney, 500}}},
    {"ShortOfMoneyShakesThePrice",
     "Armors",
     {4},
     {0},
     {{101, 5}, {102, 1}, {kMoney, 299}},
     {{"Price", "300"}},
     {"Price"},
     {4},
     {0},
     {{101, 5}, {102, 1}, {kMoney, 299}}},
    // Material 5 asked for twice: two of it do not pay for one and two.
    {"TheSameMaterialTwiceCountsAsTheSum",
     "Armors",
     {5},
     {0},
     {{5, 2}, {kMoney, 100}},
     {{"ArmourInfo/Need8", "1/1"}, {"ArmourInfo/Need9", "2/2"}},
     {"ArmourInfo/Need9"},
     {5},
     {0},
     {{5, 2}, {kMoney, 100}}},
    {"ABowIsCrafted",
     "Bows",
     {1},
     {0},
     {{2, 3}, {kMoney, 150}},
     {{"BowInfo/Need10", "2/2"}, {"Price", "150"}},
     {},
     {101},
     {0, 1},
     {{2, 1}, {kMoney, 0}}},
};

class HubCraftRecipes : public testing::TestWithParam<RecipeCase> {};

TEST_P(HubCraftRecipes, TheCardShowsTheRecipeAndItsCraftTakesItOrRefuses) {
  const RecipeCase& c = GetParam();
  const bool bow = std::string(c.list) == "Bows";
  CraftPhone phone(c.name, [&](PlayerData& d) {
    (bow ? d.craftableWpn : d.craftableArmor) = c.craftable;
    (bow ? d.weaponOwned : d.armorOWned) = c.owned;
    d.materialOwned = c.holding;
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  if (bow) phone.showList("Bows");
  for (const auto& [path, text] : c.shown) EXPECT_EQ(phone.text(CraftPhone::card(0) + "/" + path), text) << path;

  std::map<std::string, Vec3> places;
  for (const char* part : {"ArmourInfo/Need8", "ArmourInfo/Need9", "ArmourInfo/Need10", "BowInfo/Need10", "Price"})
    places[part] = phone.at(CraftPhone::card(0) + "/" + part).transform().localPosition();
  phone.craft(0);
  EXPECT_EQ(phone.errorClipPlayed(), !c.shaken.empty());
  phone.engine.runFrames(10);  // into the shake
  for (const auto& [part, place] : places) {
    const bool shaken = std::find(c.shaken.begin(), c.shaken.end(), part) != c.shaken.end();
    EXPECT_EQ(phone.at(CraftPhone::card(0) + "/" + part).transform().localPosition() != place, shaken) << part;
  }
  phone.settle();
  for (const auto& [part, place] : places)
    EXPECT_EQ(phone.at(CraftPhone::card(0) + "/" + part).transform().localPosition(), place) << part;  // back
  PlayerState& hunter = *phone.player();
  EXPECT_EQ(bow ? hunter.craftableWpn : hunter.craftableArmor, c.craftableAfter);
  EXPECT_EQ(bow ? hunter.weaponOwned : hunter.armorOWned, c.ownedAfter);
  EXPECT_EQ(phone.held(), c.holdingAfter);
  // The cards show the list as it is now.
  if (!c.craftableAfter.empty()) {
    EXPECT_EQ(phone.tileOf(0).IndexOfItem, c.craftableAfter[0]);
  }
  EXPECT_EQ(phone.at(CraftPhone::card(0)).activeSelf(), !c.craftableAfter.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HubCraftRecipes, testing::ValuesIn(kRecipes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what a card shows ----

TEST(HubCraft, AnArmourCardShowsThePieceAtTheLevelItsCraftMakes) {
  CraftPhone phone("armour-card", [](PlayerData& d) {
    d.craftableArmor = {1, 104, 4};
    d.armorOWned = {0, 4};
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  craftUI& ui = phone.panel();
  const std::string c0 = CraftPhone::card(0), c1 = CraftPhone::card(1), c2 = CraftPhone::card(2);
  // Armour 1 for the first time: defence 12; "X" is no element, so entry 1 stays off and ice
  // shows at entry 2; the bonus it can activate.
  EXPECT_EQ(phone.text(c0 + "/ArmourInfo/Defence"), "12");
  EXPECT_FALSE(phone.at(c0 + "/ArmourInfo/Element1").activeSelf());
  EXPECT_TRUE(phone.at(c0 + "/ArmourInfo/Element2").activeSelf());
  EXPECT_EQ(phone.text(c0 + "/ArmourInfo/Element2"), "2");
  EXPECT_EQ(phone.at(c0 + "/ArmourInfo/Element2").getComponent<Image>()->sprite(), ui.icons[1]);
  EXPECT_EQ(phone.text(c0 + "/ArmourInfo/SetBonus"), "Able to activate:\nEmber");
  EXPECT_EQ(phone.text(c0 + "/Tile/CraftTile/Level"), "");
  // Armour 4 at level 1: 40 + 4, fire 5 + 2, dark 3 + 2; its own piece first among the needs.
  EXPECT_EQ(phone.text(c1 + "/ArmourInfo/Defence"), "44");
  EXPECT_EQ(phone.text(c1 + "/ArmourInfo/Element1"), "7");
  EXPECT_EQ(phone.at(c1 + "/ArmourInfo/Element1").getComponent<Image>()->sprite(), ui.icons[0]);
  EXPECT_EQ(phone.text(c1 + "/ArmourInfo/Element2"), "5");
  EXPECT_EQ(phone.at(c1 + "/ArmourInfo/Element2").getComponent<Image>()->sprite(), ui.icons[5]);
  EXPECT_EQ(phone.text(c1 + "/ArmourInfo/SetBonus"), "Stalker+5%");
  EXPECT_EQ(phone.text(c1 + "/Tile/CraftTile/Level"), "+1");
  EXPECT_EQ(phone.at(c1 + "/ArmourInfo/Need8").getComponent<Image>()->sprite(), ui.equipments[4]);
  EXPECT_EQ(phone.at(c1 + "/Tile/CraftTile/Picture").getComponent<Image>()->sprite(), ui.equipments[4]);
  EXPECT_TRUE(phone.at(c1 + "/ArmourInfo/Need10").activeSelf());
  EXPECT_FALSE(phone.at(c1 + "/ArmourInfo/Need11").activeSelf());
  // Only the armour group is on; the fourth card has nothing to show.
  EXPECT_FALSE(phone.at(c2 + "/BowInfo").activeSelf());
  EXPECT_FALSE(phone.at(c2 + "/ConsumableInfo").activeSelf());
  EXPECT_FALSE(phone.at(CraftPhone::card(3)).activeSelf());
  EXPECT_EQ(phone.tileOf(3).IndexOfItem, -1);
  EXPECT_EQ(phone.tileOf(3).itemType, craftUI::kArmor);
  // The material pictures are the game's own, by material index.
  EXPECT_EQ(phone.at(c0 + "/ArmourInfo/Need8").getComponent<Image>()->sprite(), phone.ui->materials[1]);
  // The craft control's label comes from the language table.
  EXPECT_EQ(phone.text(c0 + "/Make/Caption"), "Craft");
}

TEST(HubCraft, ABowCardShowsItsElementsAndAttributesAtTheLevel) {
  const struct {
    int code;
    const char *attack, *thunder, *critical, *shots, *focus;
  } cases[] = {{1, "30", "6", "+12%", "+2", "25%"}, {201, "36", "8", "+16%", "+2", "29%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    CraftPhone phone("bow-card-" + std::to_string(c.code), [&](PlayerData& d) {
      d.craftableWpn = {c.code};
      d.weaponOwned = {0, 101};
    });
    ASSERT_TRUE(phone.boot());
    phone.openMenu();
    phone.showList("Bows");
    craftUI& ui = phone.panel();
    const std::string b = CraftPhone::card(0) + "/BowInfo/";
    EXPECT_EQ(phone.text(b + "Attack"), c.attack);
    // "30|C-0.12|S-2|FT-0.25|T-6": thunder is entry 4, the attributes fill entries 7-9 in order.
    for (int k : {1, 2, 3, 5, 6}) EXPECT_FALSE(phone.at(b + "Element" + std::to_string(k)).activeSelf()) << k;
    EXPECT_EQ(phone.text(b + "Element4"), c.thunder);
    EXPECT_EQ(phone.at(b + "Element4").getComponent<Image>()->sprite(), ui.icons[8]);
    EXPECT_EQ(phone.text(b + "Attribute7"), c.critical);
    EXPECT_EQ(phone.at(b + "Attribute7").getComponent<Image>()->sprite(), ui.icons[12]);
    EXPECT_EQ(phone.text(b + "Attribute8"), c.shots);
    EXPECT_EQ(phone.at(b + "Attribute8").getComponent<Image>()->sprite(), ui.icons[13]);
    EXPECT_EQ(phone.text(b + "Attribute9"), c.focus);
    EXPECT_EQ(phone.at(b + "Attribute9").getComponent<Image>()->sprite(), ui.icons[14]);
    EXPECT_FALSE(phone.at(CraftPhone::card(0) + "/ArmourInfo").activeSelf());
  }
}

// ---- consumables ----

TEST(HubCraft, ACraftedConsumableTopsUpTheFirstStackBelowTwentyOrStartsOne) {
  CraftPhone phone("consumable", [](PlayerData& d) {
    d.craftableItm = {6};
    d.itemsOwned = {1906, 2006};
    d.materialOwned = {{5, 5}, {8, 5}, {kMoney, 100}};
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.showList("Items");
  const std::string c0 = CraftPhone::card(0);
  EXPECT_EQ(phone.text(c0 + "/ConsumableInfo/Name"), "Potion");
  EXPECT_EQ(phone.text(c0 + "/ConsumableInfo/Need1"), "1/1");
  EXPECT_EQ(phone.text(c0 + "/ConsumableInfo/Need2"), "2/2");
  EXPECT_EQ(phone.text(c0 + "/Price"), "20");
  EXPECT_EQ(phone.text(c0 + "/Tile/CraftTile/Level"), "");
  phone.craft(0);
  EXPECT_EQ(phone.player()->itemsOwned, (std::vector<int>{2006, 2006}));
  phone.settle();
  phone.craft(0);
  phone.settle();
  EXPECT_EQ(phone.player()->itemsOwned, (std::vector<int>{2006, 2006, 106}));
  EXPECT_EQ(phone.held(), (std::map<int, int>{{5, 3}, {8, 1}, {kMoney, 60}}));
  EXPECT_EQ(phone.hub().equipPanel->reset, uiItemPanel::kConsumable);
  EXPECT_FALSE(phone.errorClipPlayed());
}

// ---- the piece is the player's at once ----

TEST(HubCraft, ACraftedArmourIsWornFromTheEquipmentMenuAtOnce) {
  CraftPhone phone("wear", [](PlayerData& d) {
    d.craftableArmor = {3};
    d.materialOwned = {{4, 1}, {kMoney, 100}};
  });
  ASSERT_TRUE(phone.boot());
  phone.tap("EquipButton");  // the equipment panel draws its tiles before the craft
  phone.settle();
  phone.openMenu();  // the equipment menu slides out, crafting in
  phone.craft(0);
  phone.settle();
  phone.tap("EquipButton");
  phone.settle();
  uiItemPanel& equipment = *phone.hub().equipPanel;
  EXPECT_EQ(equipment.reset, 0);
  ItemUi& crafted = *phone.at("Equip/Items/Grid/Box4").child(1)->getComponent<ItemUi>();
  ASSERT_EQ(crafted.IndexOfItem, 3);
  phone.tap("Equip/Items/Grid/Box4");
  EXPECT_EQ(phone.player()->equipedArmor, 3);
  EXPECT_EQ(phone.player()->armor->path(), "Player/03/03Armor");
  // Wearing saves the profile, the craft with it.
  const std::optional<PlayerData> saved = ProfileFile::load(phone.engine);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->equipedArmor, 3);
  EXPECT_EQ(saved->armorOWned, (std::vector<int>{0, 3}));
  EXPECT_EQ(saved->craftableArmor, (std::vector<int>{103}));
  EXPECT_EQ(saved->materialOwned->at(kMoney), 0);
}

TEST(HubCraft, UpgradingTheWornBowChangesWhatIsWornAtOnce) {
  CraftPhone phone("worn-bow", [](PlayerData& d) {
    d.craftableWpn = {201};
    d.weaponOwned = {0, 101};
    d.equipedWeapon = 101;
    d.materialOwned = {{2, 5}, {3, 2}, {kMoney, 500}};
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.showList("Bows");
  phone.craft(0);
  PlayerState& hunter = *phone.player();
  EXPECT_EQ(hunter.equipedWeapon, 201);
  EXPECT_EQ(hunter.weaponOwned, (std::vector<int>{0, 201}));
  EXPECT_TRUE(hunter.craftableWpn.empty());  // level 2 is the top
  const std::optional<PlayerData> saved = ProfileFile::load(phone.engine);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->equipedWeapon, 201);
  EXPECT_EQ(phone.hub().equipPanel->reset, uiItemPanel::kBow);
}

// ---- the craft checks the card again ----

// The shop and scouting spend and earn while the cards keep what they showed.
TEST(HubCraft, ACraftGoesByWhatThePlayerHoldsAtTheTapNotWhenTheCardWasDrawn) {
  const struct {
    const char* name;
    int moneyDrawn, moneyAtTap;
    bool crafted;
  } cases[] = {{"spent", 300, 299, false}, {"earned", 100, 300, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CraftPhone phone(std::string("recheck-") + c.name, [&](PlayerData& d) {
      d.craftableArmor = {4};
      d.materialOwned = {{101, 3}, {102, 1}, {kMoney, c.moneyDrawn}};
    });
    ASSERT_TRUE(phone.boot());
    phone.openMenu();
    phone.held()[kMoney] = c.moneyAtTap;
    const Vec3 price = phone.at(CraftPhone::card(0) + "/Price").transform().localPosition();
    phone.craft(0);
    EXPECT_EQ(phone.errorClipPlayed(), !c.crafted);
    EXPECT_EQ(phone.at(CraftPhone::card(0) + "/Price").transform().localPosition() != price, !c.crafted);
    EXPECT_EQ(phone.held()[kMoney], c.crafted ? c.moneyAtTap - 300 : c.moneyAtTap);
    EXPECT_GE(phone.held()[101], 0);
    EXPECT_EQ(phone.player()->armorOWned.size(), c.crafted ? 2u : 1u);
    phone.settle();
  }
}

// Right after a craft the card still shows the piece until the cards have been redrawn; a
// second tap then pays for nothing.
TEST(HubCraft, ASecondTapBeforeTheRedrawTakesNothing) {
  CraftPhone phone("double-tap", [](PlayerData& d) {
    d.craftableArmor = {1};
    d.armorOWned = {0};
    d.materialOwned = {{1, 10}, {2, 10}, {kMoney, 5000}};
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.craft(0);
  ASSERT_EQ(phone.tileOf(0).IndexOfItem, 1);  // not redrawn yet
  // The card shrinks away under a finger, so its control is pressed as its button does it.
  phone.panel().craft(0);
  phone.hub().playUISOund(1);
  EXPECT_TRUE(phone.errorClipPlayed());
  phone.settle();
  EXPECT_EQ(phone.held(), (std::map<int, int>{{1, 8}, {2, 10}, {kMoney, 4750}}));
  EXPECT_EQ(phone.player()->armorOWned, (std::vector<int>{0, 1}));
  EXPECT_EQ(phone.player()->craftableArmor, (std::vector<int>{101}));
  EXPECT_EQ(phone.tileOf(0).IndexOfItem, 101);
  // Now the upgrade card: it goes through.
  phone.craft(0);
  phone.settle();
  EXPECT_EQ(phone.player()->armorOWned, (std::vector<int>{0, 101}));
  EXPECT_EQ(phone.held(), (std::map<int, int>{{1, 4}, {2, 9}, {kMoney, 4350}}));
}

// An upgrade pays with the piece of the level below; without it there is nothing to upgrade.
TEST(HubCraft, AnUpgradeWithoutThePieceBelowIsRefused) {
  CraftPhone phone("no-piece", [](PlayerData& d) {
    d.craftableArmor = {104};
    d.armorOWned = {0};
    d.materialOwned = {{101, 5}, {103, 2}, {kMoney, 600}};
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  EXPECT_EQ(phone.text(CraftPhone::card(0) + "/ArmourInfo/Need8"), "0/1");
  phone.craft(0);
  EXPECT_TRUE(phone.errorClipPlayed());
  phone.settle();
  EXPECT_EQ(phone.held(), (std::map<int, int>{{101, 5}, {103, 2}, {kMoney, 600}}));
  EXPECT_EQ(phone.player()->armorOWned, (std::vector<int>{0}));
}

// ---- lists and the carousel ----

TEST(HubCraft, AListButtonShrinksTheCardsAndGrowsThemBackWithThatList) {
  CraftPhone phone("switch", [](PlayerData& d) {
    d.craftableArmor = {1, 2, 3, 4, 5};
    d.craftableWpn = {1, 2};
  });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  craftUI& ui = phone.panel();
  EXPECT_TRUE(ui.canMove);
  const Vec3 rest = phone.at(CraftPhone::card(0)).transform().localScale();
  phone.drag(30);
  phone.tap("Craft/Bows");
  EXPECT_EQ(progressionManager::shared(phone.engine).buttonClicked, 14);
  EXPECT_FALSE(ui.canMove);
  phone.engine.runFrames(20);
  EXPECT_LT(phone.at(CraftPhone::card(0)).transform().localScale().x, 0.5f * rest.x);
  phone.settle();
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(phone.tileOf(j).itemType, craftUI::kBow);
    EXPECT_EQ(phone.at(CraftPhone::card(j)).activeSelf(), j < 2);
    EXPECT_EQ(phone.at(CraftPhone::card(j)).transform().localPosition(), ui.originalPostion[j]);
    EXPECT_EQ(phone.at(CraftPhone::card(j)).transform().localScale(), rest);
  }
  EXPECT_EQ(phone.tileOf(1).IndexOfItem, 2);
  EXPECT_TRUE(phone.at(CraftPhone::card(1) + "/BowInfo").activeSelf());
  EXPECT_TRUE(ui.moveUp);
  EXPECT_FALSE(ui.moveDown);
}

TEST(HubCraft, ThreeCardsOrFewerStayPut) {
  CraftPhone phone("three", [](PlayerData& d) { d.craftableWpn = {1, 2, 3}; });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.showList("Bows");
  const float top = phone.y(0);
  phone.drag(100);
  phone.drag(-100);
  EXPECT_EQ(phone.y(0), top);
}

TEST(HubCraft, DraggingUpBringsTheFifthIntoTheCardThatLeftTheTopAndStopsAtTheEnd) {
  CraftPhone phone("five", [](PlayerData& d) { d.craftableWpn = {1, 2, 3, 4, 5}; });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  phone.showList("Bows");
  craftUI& ui = phone.panel();
  const float bottom = phone.y(3);
  phone.drag(-1);  // at the top of the list already
  EXPECT_EQ(phone.y(3), bottom);

  phone.drag(432 - phone.y(0) + 5);  // card 0 leaves the top
  EXPECT_EQ(phone.tileOf(0).IndexInOwned, 4);
  EXPECT_EQ(phone.tileOf(0).IndexOfItem, 5);
  EXPECT_TRUE(phone.at(CraftPhone::card(0)).activeSelf());
  EXPECT_NEAR(phone.y(0), phone.y(3) - 215, 1e-3);
  EXPECT_TRUE(ui.moveDown);
  EXPECT_TRUE(phone.at(CraftPhone::card(0) + "/BowInfo").activeSelf());
  EXPECT_EQ(phone.text(CraftPhone::card(0) + "/BowInfo/Attack"), "32");

  phone.drag(432 - phone.y(1) + 5);  // card 1 leaves the top: nothing after the fifth
  EXPECT_FALSE(phone.at(CraftPhone::card(1)).activeSelf());
  EXPECT_FALSE(ui.moveUp);
  const float held = phone.y(2);
  phone.drag(50);
  EXPECT_EQ(phone.y(2), held);

  // Back down until card 1, now the lowest, leaves the bottom: it comes in over the top card
  // with the entry before that one's.
  phone.drag(-(phone.y(1) + 432) - 5);
  EXPECT_TRUE(ui.moveUp);
  EXPECT_EQ(phone.tileOf(1).IndexInOwned, 1);
  EXPECT_TRUE(phone.at(CraftPhone::card(1)).activeSelf());
  EXPECT_NEAR(phone.y(1), phone.y(2) + 215, 1e-3);
  EXPECT_EQ(phone.text(CraftPhone::card(1) + "/BowInfo/Attack"), "24");
}

// A finger on a card drags the carousel, the cards following the finger on the screen.
TEST(HubCraft, AFingerDragsTheCards) {
  CraftPhone phone("finger", [](PlayerData& d) { d.craftableArmor = {1, 2, 3, 4, 5}; });
  ASSERT_TRUE(phone.boot());
  phone.openMenu();
  const RectTransform& card = *phone.at(CraftPhone::card(1)).getComponent<RectTransform>();
  const Vec2 from = card.screenRect().center();
  const float top = phone.y(0);
  phone.touches({touch(0, 0, TouchPhase::Began, from), touch(0.05, 0, TouchPhase::Moved, from + Vec2{0, 40}),
                 touch(0.1, 0, TouchPhase::Moved, from + Vec2{0, 80}),
                 touch(0.15, 0, TouchPhase::Ended, from + Vec2{0, 80})});
  phone.engine.runFrames(15);
  EXPECT_GT(phone.y(0), top + 1);
  EXPECT_NEAR(card.screenRect().center().y, from.y + 80, 0.5);
  EXPECT_EQ(phone.player()->armorOWned, (std::vector<int>{0}));  // a drag is no craft
}

}  // namespace
}  // namespace tf::test
