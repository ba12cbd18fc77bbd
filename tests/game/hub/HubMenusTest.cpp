// The home hub's menus and notices as the player taps them: one menu at a time, every press
// refused while a slide runs or a notice is open, the hunter's figure on the equipment stand.
#include "tests/game/hub/HubPhone.h"

#include "game/data/CatalogueCodes.h"
#include "game/data/CatalogueSet.h"
#include "game/player/PlayerState.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// Boots a phone for each test, taps the hub's controls by touch and reads the state the menus
// keep: `MenuMode` for the open menu (-1 for none), `noticeMode` for the open notice and
// `intrasit` for slides under way. Checks right after a tap see a slide about four frames old;
// those after `settle()` see the panels at rest. The button table drives the test of opening and
// closing and the one of refusals under a notice. The last test follows the hunter's figure onto
// the stand and back.
struct MainButton {
  const char* button;
  const char* panel;
  int mode;
};
// Both `MenuMode` and `buttonClicked` are compared with `mode`, so a row's number has to stay the
// hub's own number for that menu.
const MainButton kMainButtons[] = {{"MapButton", "Map", 0},         {"EquipButton", "Equip", 1},
                                   {"LobbyButton", "Lobby", 2},     {"SkillButton", "Skills", 3},
                                   {"CraftButton", "Craft", 4},     {"ShopButton", "Shop", 5},
                                   {"ScoutButton", "Scout", 6},     {"BoardButton", "Board", 7},
                                   {"SettingButton", "Setting", 8}, {"BookButton", "Book", 9}};

float overlay(HubPhone& phone) { return phone.menus().black->color().a; }

TEST(HubMenus, EachMainButtonSlidesItsMenuInUnderTheOverlayAndOutAgain) {
  HubPhone phone("buttons");
  ASSERT_TRUE(phone.boot());
  auto& progress = progressionManager::shared(phone.engine);
  for (const MainButton& b : kMainButtons) {
    SCOPED_TRACE(b.button);
    // The flag would still be true from the button before, so it is cleared to show that this
    // press sets it again.
    progress.turnOffUiTutorial = false;
    phone.tap(b.button);
    EXPECT_EQ(phone.menus().MenuMode, b.mode);
    EXPECT_LT(phone.x(b.panel), -1000);  // on its way in from the left
    EXPECT_EQ(progress.buttonClicked, b.mode);
    EXPECT_TRUE(progress.turnOffUiTutorial);
    phone.settle();
    EXPECT_TRUE(phone.at(b.panel).activeSelf());
    EXPECT_EQ(phone.x(b.panel), 0);
    EXPECT_FLOAT_EQ(overlay(phone), 0.5f);

    // A second press on the open menu's button closes it: the mode drops to -1 at once, while the
    // panel is still on its way out.
    phone.tap(b.button);
    EXPECT_EQ(phone.menus().MenuMode, -1);
    EXPECT_GT(phone.x(b.panel), 1);  // leaving to the right
    phone.settle();
    EXPECT_FALSE(phone.at(b.panel).activeSelf());
    EXPECT_EQ(phone.x(b.panel), 0);  // back at its place for the next time
    EXPECT_FLOAT_EQ(overlay(phone), 0);
    EXPECT_EQ(phone.menus().intrasit, 0);
  }
}

TEST(HubMenus, AnotherMenusButtonSlidesBothAtOnceAndAThirdPressMeanwhileDoesNothing) {
  HubPhone phone("switch");
  ASSERT_TRUE(phone.boot());
  phone.tap("CraftButton");
  phone.settle();
  phone.tap("ShopButton");
  // Craft leaving and Shop arriving together make -2; with both at rest it has to read 0 again.
  EXPECT_EQ(phone.menus().intrasit, -2);
  EXPECT_GT(phone.x("Craft"), 1);
  EXPECT_LT(phone.x("Shop"), -1000);
  phone.tap("ScoutButton");
  EXPECT_EQ(phone.menus().MenuMode, 5);
  EXPECT_FALSE(phone.at("Scout").activeSelf());
  phone.settle();
  EXPECT_FALSE(phone.at("Craft").activeSelf());
  EXPECT_EQ(phone.x("Craft"), 0);
  EXPECT_TRUE(phone.at("Shop").activeSelf());
  EXPECT_EQ(phone.x("Shop"), 0);
  EXPECT_FALSE(phone.at("Scout").activeSelf());
  EXPECT_EQ(phone.menus().MenuMode, 5);
  EXPECT_EQ(phone.menus().intrasit, 0);
}

TEST(HubMenus, WithTheHuntInfoOpenNoMenuButtonWorksUntilItHasSlidOut) {
  HubPhone phone("notice");
  ASSERT_TRUE(phone.boot());
  phone.tap("MapButton");
  phone.settle();
  phone.tap("Map/M1");
  EXPECT_EQ(phone.menus().noticeMode, 1);
  phone.settle();
  EXPECT_TRUE(phone.at("HuntInfo").activeSelf());
  EXPECT_EQ(phone.x("HuntInfo"), 0);
  // The Map button is in the table too, so even the press that would close the open menu is
  // refused, and of these panels Map alone stays active.
  for (const MainButton& b : kMainButtons) {
    SCOPED_TRACE(b.button);
    phone.tap(b.button);
    EXPECT_EQ(phone.menus().MenuMode, 0);
    EXPECT_EQ(phone.menus().intrasit, 0);
    EXPECT_EQ(phone.at(b.panel).activeSelf(), b.mode == 0);
  }
  phone.tap("HuntInfo/Close");
  phone.hub().noticeOut();  // closed again while it leaves
  // This press falls within the notice's slide out, so it is still refused; the same press after
  // the slide works.
  phone.tap("EquipButton");
  EXPECT_EQ(phone.menus().MenuMode, 0);
  phone.settle();
  EXPECT_EQ(phone.menus().noticeMode, -1);
  EXPECT_FALSE(phone.at("HuntInfo").activeSelf());
  EXPECT_EQ(phone.x("HuntInfo"), 0);
  phone.tap("EquipButton");
  EXPECT_EQ(phone.menus().MenuMode, 1);
}

// Nothing in the hub calls MenuOut; a control that did must leave the hub taking presses.
TEST(HubMenus, MenuOutClosesTheOpenMenuAsItsButtonWould) {
  HubPhone phone("menu-out");
  ASSERT_TRUE(phone.boot());
  phone.tap("BookButton");
  phone.settle();
  phone.hub().MenuOut();
  phone.settle();
  EXPECT_FALSE(phone.at("Book").activeSelf());
  EXPECT_EQ(phone.menus().MenuMode, -1);
  EXPECT_EQ(phone.menus().intrasit, 0);
  // Opening another menu shows that the call left no slide or mode behind that would refuse a
  // press.
  phone.tap("SkillButton");
  EXPECT_EQ(phone.menus().MenuMode, 3);
}

TEST(HubMenus, TheEquipmentMenuShowsTheGearsStatisticsAndTheHunterOnItsStand) {
  HubPhone phone("equip", [](PlayerData& d) {
    d.equipedArmor = 200;   // record 0 at level 2
    d.equipedWeapon = 100;  // record 0 at level 1
  });
  ASSERT_TRUE(phone.boot());
  PlayerState& hunter = *phone.player();
  // A place away from the origin, so that the return to it can be told from a reset.
  hunter.transform().setPosition({4, -2, 0});
  phone.tap("EquipButton");
  // Held by reference, so the checks below read where the stand is at that moment, during the
  // slide and after it.
  const Transform& stand = phone.at("Equip/Stand").transform();
  // The figure rides in with the panel.
  EXPECT_LT(phone.x("Equip"), -1000);
  EXPECT_NEAR(hunter.transform().position().x, stand.position().x, 1e-3);
  EXPECT_NEAR(hunter.transform().position().y, stand.position().y, 1e-3);
  phone.settle();
  EXPECT_FALSE(phone.hub().stand().playerMove);
  EXPECT_EQ(hunter.transform().position(), (Vec3{stand.position().x, stand.position().y, 1}));
  EXPECT_FLOAT_EQ(hunter.transform().localScale().y, 0.18f);
  EXPECT_EQ(hunter.gameObject().child(3)->sortingLayer(), "UI");

  const CatalogueSet set = CatalogueSet::load(phone.engine.assets(), 1);
  // Expected value from the catalogue: base plus level times the gain per level. The code 200
  // means level 2 of record 0, hence the factor 2; the weapon's 100 gives the factor 1.
  const int defence = CatalogueCodes::decodeDefence(set.armorInfo[0].Defence).base +
                      2 * CatalogueCodes::decodeArmorMax(set.armorInfo[0].Max).defencePerLevel;
  const int attack = CatalogueCodes::decodeAttack(set.weaponInfo[0].Attack).base +
                     1 * CatalogueCodes::decodeBowMax(set.weaponInfo[0].Max).damagePerLevel;
  EXPECT_EQ(phone.at("Equip/Stats/Defence/Base").getComponent<Text>()->text(), std::to_string(defence));
  EXPECT_EQ(phone.at("Equip/Stats/Attack/Base").getComponent<Text>()->text(), std::to_string(attack));

  phone.tap("EquipButton");
  // The hunter is back at x 4, y -2 while the panel is still leaving; z is 1, not the 0 it began
  // with.
  EXPECT_EQ(hunter.transform().position(), (Vec3{4, -2, 1}));
  EXPECT_FLOAT_EQ(hunter.transform().localScale().y, 0.1f);
  EXPECT_EQ(hunter.gameObject().child(3)->sortingLayer(), "Player");
  phone.settle();
  EXPECT_FALSE(phone.at("Equip").activeSelf());
  EXPECT_EQ(hunter.transform().position(), (Vec3{4, -2, 1}));  // left where it was put
}

}  // namespace
}  // namespace tf::test
