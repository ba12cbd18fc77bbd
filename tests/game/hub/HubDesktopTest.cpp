// The hub on a desktop: the back key (Escape) closes the open notice, then the open menu, under
// the same rule as the buttons; the mouse wheel over a carousel scrolls it as a finger's drag of
// the same pixels would. A mouse click is finger 0's tap (the window's input), as in every test.
#include "tests/game/hub/HubPhone.h"

#include "game/hub/uiItemPanel.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

void back(HubPhone& phone) {
  phone.fingers->pressBack();
  phone.engine.runFrames(2);
}

TEST(HubDesktop, BackClosesTheNoticeThenTheMenu) {
  HubPhone phone("back");
  ASSERT_TRUE(phone.boot());
  back(phone);  // nothing open: nothing happens
  EXPECT_EQ(phone.menus().MenuMode, -1);

  phone.tap("MapButton");
  back(phone);  // while the map still slides in
  phone.settle();
  EXPECT_EQ(phone.menus().MenuMode, 0);
  EXPECT_TRUE(phone.at("Map").activeSelf());

  phone.tap("Map/M1");
  phone.settle();
  ASSERT_EQ(phone.menus().noticeMode, 1);
  back(phone);
  phone.settle();
  EXPECT_EQ(phone.menus().noticeMode, -1);
  EXPECT_FALSE(phone.at("HuntInfo").activeSelf());
  EXPECT_EQ(phone.menus().MenuMode, 0);  // the notice went first

  back(phone);
  phone.settle();
  EXPECT_EQ(phone.menus().MenuMode, -1);
  EXPECT_EQ(phone.menus().intrasit, 0);
  EXPECT_FALSE(phone.at("Map").activeSelf());
  phone.tap("EquipButton");  // the hub takes presses again
  EXPECT_EQ(phone.menus().MenuMode, 1);
}

TEST(HubDesktop, BackLeavesTheFirstRunLoginMenuOpen) {
  HubPhone phone("back-login", [](PlayerData& d) {
    d.playername = "-";
    d.customerId = "-";
  });
  ASSERT_TRUE(phone.boot());
  phone.settle();
  ASSERT_EQ(phone.menus().MenuMode, 10);
  back(phone);
  phone.settle();
  EXPECT_EQ(phone.menus().MenuMode, 10);
  EXPECT_TRUE(phone.at("Login").activeSelf());
}

TEST(HubDesktop, TheWheelScrollsTheEquipmentCarouselAsADragWould) {
  const std::string box = "Equip/Items/Grid/Box3";
  auto scrolled = [&](const std::string& name, bool wheel) {
    HubPhone phone(name, [](PlayerData& d) {
      d.armorOWned.clear();
      for (int i = 0; i < 20; ++i) d.armorOWned.push_back(i % 4);
    });
    EXPECT_TRUE(phone.boot());
    phone.tap("EquipButton");
    phone.settle();
    const float before = phone.x(box);
    const Vec2 p = phone.at(box).getComponent<RectTransform>()->screenRect().center();
    if (wheel) {
      phone.fingers->turnWheel({p, {-30, 0}});
    } else {
      phone.touches({touch(0, 0, TouchPhase::Began, p), touch(0.04, 0, TouchPhase::Moved, p - Vec2{30, 0}),
                     touch(0.08, 0, TouchPhase::Ended, p - Vec2{30, 0})});
    }
    phone.engine.runFrames(8);
    EXPECT_EQ(phone.menus().MenuMode, 1);
    return phone.x(box) - before;
  };
  const float byWheel = scrolled("wheel", true), byFinger = scrolled("wheel-finger", false);
  EXPECT_LT(byFinger, 0);
  EXPECT_NEAR(byWheel, byFinger, 1e-3);
}

// The crafting cards stand in an upright carousel: the same wheel turn moves them as an upward
// drag of the same pixels.
TEST(HubDesktop, TheWheelScrollsTheUprightCraftingCardsAsADragWould) {
  const std::string card = "Craft/Cards/Card1";
  auto scrolled = [&](const std::string& name, bool wheel) {
    HubPhone phone(name, [](PlayerData& d) { d.craftableArmor = {1, 2, 3, 4, 5, 6, 7}; });
    EXPECT_TRUE(phone.boot());
    phone.tap("CraftButton");
    phone.settle();
    const float before = phone.at(card).transform().localPosition().y;
    const Vec2 p = phone.at(card).getComponent<RectTransform>()->screenRect().center();
    if (wheel) {
      phone.fingers->turnWheel({p, {-20, 20}});
    } else {
      phone.touches({touch(0, 0, TouchPhase::Began, p), touch(0.04, 0, TouchPhase::Moved, p + Vec2{0, 20}),
                     touch(0.08, 0, TouchPhase::Ended, p + Vec2{0, 20})});
    }
    phone.engine.runFrames(8);
    EXPECT_EQ(phone.menus().MenuMode, 4);
    return phone.at(card).transform().localPosition().y - before;
  };
  const float byWheel = scrolled("wheel-craft", true), byFinger = scrolled("wheel-craft-finger", false);
  EXPECT_GT(byFinger, 0);
  EXPECT_NEAR(byWheel, byFinger, 1e-3);
}

}  // namespace
}  // namespace tf::test
