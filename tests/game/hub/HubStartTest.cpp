// The home hub's arrival: the first-run login, the catalogues and icon sets of the profile's
// language, the pixel size the hub's lists scroll by, and the music.
#include "tests/game/hub/HubPhone.h"

#include "game/hub/Huntinfo.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(HubStart, OnlyAProfileWithNeitherNameNorAccountOpensTheLoginMenu) {
  struct Case {
    const char* name;
    const char* account;
    bool login;
  };
  for (const Case& c : {Case{"-", "-", true}, Case{"Ren", "-", false}, Case{"-", "acct-7", false}}) {
    SCOPED_TRACE(std::string(c.name) + " " + c.account);
    HubPhone phone("first-run", [&](PlayerData& d) {
      d.playername = c.name;
      d.customerId = c.account;
    });
    ASSERT_TRUE(phone.boot());
    phone.settle();
    EXPECT_EQ(phone.menus().MenuMode, c.login ? HubMenus::kLogin : -1);
    EXPECT_EQ(phone.at("Login").activeSelf(), c.login);
    EXPECT_EQ(phone.x("Login"), 0);
    EXPECT_EQ(phone.menus().intrasit, 0);
  }
}

TEST(HubStart, TheCataloguesAreThoseOfTheProfilesLanguage) {
  struct Case {
    int language;
    std::size_t armours;
    const char* firstDefence;
  };
  for (const Case& c : {Case{1, 2, "40|F-5|D-3"}, Case{2, 1, "41"}}) {
    SCOPED_TRACE(c.language);
    HubPhone phone("catalogues", [&](PlayerData& d) { d.languageIndex = c.language; });
    ASSERT_TRUE(phone.boot());
    const HomeScreenUi& hub = phone.hub();
    ASSERT_EQ(hub.armorInfo.size(), c.armours);
    EXPECT_EQ(hub.armorInfo[0].Defence, c.firstDefence);
    EXPECT_EQ(hub.weaponInfo.size(), 1u);
    ASSERT_EQ(hub.consumableInfos.size(), 1u);
    EXPECT_EQ(hub.consumableInfos[0].Name, "Potion");
    EXPECT_TRUE(hub.baitInfos.empty());  // the fixture's bait lists are empty
  }
}

TEST(HubStart, TheIconSetsAreEverySpriteOfTheirFoldersAndThePixelIsMeasuredOnTheHubsCanvas) {
  HubPhone phone("icons");
  ASSERT_TRUE(phone.boot());
  EXPECT_EQ(phone.hub().equipment.size(), 9u);  // the fixture's "Player/Equip"
  std::size_t baits = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TF_ASSET_DIR) / "OtherItems/baits"))
    baits += e.path().extension() == ".sprite";
  EXPECT_GT(baits, 0u);
  EXPECT_EQ(phone.hub().baits.size(), baits);
  // A widget moved by a hundred pixels' worth of units is a hundred pixels further on the screen,
  // so that a dragged list follows the finger.
  const float perPixel = HomeScreenUi::shared(phone.engine).unitPerPixel;
  ASSERT_GT(perPixel, 0);
  Transform& button = phone.at("MapButton").transform();
  const Vec2 before = phone.at("MapButton").getComponent<RectTransform>()->screenRect().center();
  button.setLocalPosition(button.localPosition() + Vec3{100 * perPixel, 0, 0});
  const Vec2 after = phone.at("MapButton").getComponent<RectTransform>()->screenRect().center();
  EXPECT_NEAR(after.x - before.x, 100, 0.01);
}

TEST(HubStart, TheMusicFadesInOnArrivalAndOutWhenAHuntStarts) {
  HubPhone phone("music");
  ASSERT_TRUE(phone.boot());
  Ref<AudioSource> music = phone.at("Music").getComponent<AudioSource>();
  EXPECT_NEAR(music->volume(), 0.3f, 0.005f);
  Huntinfo& info = phone.engine.scene().createGameObject("Box").addComponent<Huntinfo>();
  info.monsterIndex = {0};
  info.mCount = {2};
  phone.hub().loadEnvironment(1, 1, {}, info);
  phone.engine.runFrames(30);
  EXPECT_NEAR(music->volume(), 0.3f - 30 * 0.005f, 0.006f);
  ASSERT_TRUE(phone.engine.runUntil([&] { return !music || music->volume() <= 0; }, 300));
  EXPECT_TRUE(music);  // silent before the hub goes
}

}  // namespace
}  // namespace tf::test
