// The settings menu: the player's card and rank, the volume slider, the language buttons that
// relabel everything on screen at once, and the login entry a guest gets.
#include "tests/game/hub/HubPhone.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"
#include "game/hub/settingUI.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// The tests open the menu by tapping this button, so each check runs against the state a player's
// own tap leaves behind.
constexpr const char* kSettings = "SettingButton";

// Both the object and its component are dereferenced unchecked, so this is for a phone whose hub
// has come up. The reference points into that phone's scene and must not outlive the phone.
settingUI& settings(HubPhone& phone) { return *phone.at("Setting").getComponent<settingUI>(); }

// Each case builds its own phone, because the profile is shaped before the hub boots. The expected
// rank rises after every full six skills: 6 is still rank 1, 7 starts rank 2, 12 stays there and
// 13 starts rank 3. No skills at all also gives rank 1.
TEST(HubSettings, TheCardShowsNameMoneyWornArmourOwnedGearAndTheRankOfTheOwnedSkills) {
  struct Case {
    std::size_t skills;
    int rank;
    const char* rankText;
  };
  // One tree of six skills, two, three, and the edges between them.
  for (const Case& c : {Case{0, 1, "Novice Hunter"}, Case{6, 1, "Novice Hunter"}, Case{7, 2, "Seasoned Hunter"},
                        Case{12, 2, "Seasoned Hunter"}, Case{13, 3, "Master Hunter"}, Case{18, 3, "Master Hunter"}}) {
    SCOPED_TRACE(c.skills);
    HubPhone phone("card", [&](PlayerData& d) {
      // The same code is repeated c.skills times, so the expected rank follows the number of owned
      // entries and not how many different skills they name. The zero case leaves the list empty.
      d.skillsOwned.assign(c.skills, 10);
      (*d.materialOwned)[ProfileDefaults::kMoneyKey] = 1234;
      d.armorOWned = {0, 101};
      d.equipedArmor = 101;  // armour 1 at level 1
    });
    ASSERT_TRUE(phone.boot());
    phone.tap(kSettings);
    phone.settle();
    ASSERT_EQ(phone.menus().MenuMode, HubMenus::kSettings);
    EXPECT_EQ(phone.text("Setting/Card/Name"), "Ren");
    EXPECT_EQ(phone.text("Setting/Card/Money"), "1234");
    EXPECT_EQ(phone.text("Setting/Card/Armor"), "2/2");  // the fixture's armour catalogue has two sets
    // This profile sets no weapons, so the owned count is read from the live player; the total
    // after the slash is expected to be one.
    EXPECT_EQ(phone.text("Setting/Card/Weapon"), std::to_string(phone.player()->weaponOwned.size()) + "/1");
    EXPECT_EQ(phone.at("Setting/Card/ArmorIcon").getComponent<Image>()->sprite(), phone.hub().equipment[1]);
    EXPECT_EQ(phone.text("Setting/Card/Rank"), c.rankText);
    // Ranks count from 1 and the sprites from 0: rank 3 takes skillsSprite[2].
    EXPECT_EQ(phone.at("Setting/Card/RankIcon").getComponent<Image>()->sprite(),
              settings(phone).skillsSprite[static_cast<std::size_t>(c.rank - 1)]);
  }
}

TEST(HubSettings, OnlyAGuestSeesTheLoginEntryWhichOpensTheLoginMenu) {
  struct Case {
    const char* name;
    bool entry;
  };
  // The comparison is exact: a player who registered as "Guest" is no guest.
  for (const Case& c : {Case{"GUEST", true}, Case{"Ren", false}, Case{"Guest", false}}) {
    SCOPED_TRACE(c.name);
    HubPhone phone("login-entry", [&](PlayerData& d) {
      d.playername = c.name;
      // The id stays the same in all three cases, so the player's name alone has to decide about
      // the entry: "Ren" with this id still gets none.
      d.customerId = "GUEST_HUNTER0123";
    });
    ASSERT_TRUE(phone.boot());
    phone.tap(kSettings);
    phone.settle();
    EXPECT_EQ(phone.at("Setting/LoginEntry").activeSelf(), c.entry);
    // The steps below tap the entry, which is hidden in the other two cases, so those end here.
    if (!c.entry) continue;
    EXPECT_EQ(phone.text("Setting/LoginEntry/Label"), "Log In");
    phone.tap("Setting/LoginEntry");
    phone.settle();
    EXPECT_EQ(phone.menus().MenuMode, HubMenus::kLogin);
    EXPECT_FALSE(phone.at("Setting").activeSelf());
    EXPECT_TRUE(phone.at("Login/Start/GuestButton").activeSelf());  // no first run: the start page
  }
}

// The saved 0.7 has to reach the listener during boot, before the menu is opened. A touch on the
// slider then has to change the listener and the profile together, with no button to confirm it.
TEST(HubSettings, TheSliderSetsTheVolumeAndTheProfileAtOnce) {
  HubPhone phone("volume", [](PlayerData& d) { d.soundvolume = 0.7f; });
  ASSERT_TRUE(phone.boot());
  EXPECT_FLOAT_EQ(AudioSystem::of(phone.engine).listenerVolume(), 0.7f);
  phone.tap(kSettings);
  phone.settle();
  EXPECT_FLOAT_EQ(phone.at("Setting/Volume").getComponent<Slider>()->value(), 0.7f);  // the card shows it
  phone.tapAcross("Setting/Volume", 0.25f);
  // The new value comes from where a finger lands on the slider, not from an assignment, hence the
  // tolerance of 0.01 here in place of the exact comparison above.
  EXPECT_NEAR(AudioSystem::of(phone.engine).listenerVolume(), 0.25f, 0.01f);
  EXPECT_NEAR(phone.player()->soundvolume, 0.25f, 0.01f);
  // Loading the file again after the save checks what was written to storage, not the player
  // object still in memory.
  phone.player()->SaveState();
  EXPECT_NEAR(ProfileFile::load(phone.engine)->soundvolume, 0.25f, 0.01f);
}

TEST(HubSettings, ALanguageButtonRelabelsTheHubTheHudAndTheInHuntMenuAtOnce) {
  HubPhone phone("language");
  ASSERT_TRUE(phone.boot());
  struct Label {
    // Chooses the lookup in read below: true goes through the hub's text, false through
    // managerText, which the HuntHud rows need.
    bool hub;
    const char* path;
    const char* english;
    const char* japanese;
  };
  const Label labels[] = {
      {true, "MapButton/Label", "Map", "マップ"},
      {true, "BookButton/Label", "Monster Book", "モンスター図鑑"},
      {true, "Map/Title", "Hunting Grounds", "狩り場"},
      {true, "Setting/Title", "Settings", "設定"},
      {true, "Setting/VolumeCaption", "Volume", "音量"},
      {true, "Setting/Card/MoneyCaption", "Money", "所持金"},
      {true, "Login/Start/GuestButton/Label", "Play as Guest", "ゲストで遊ぶ"},
      {true, "Login/Languages/Caption", "Choose your language", "言語を選んでください"},
      {true, "HuntInfo/Box0/Alone/Caption", "Hunt Alone", "ソロで狩る"},
      {true, "HuntInfo/Box4/Take/Caption", "Take Hunt", "依頼を受ける"},
      {true, "Craft/Cards/Card3/Make/Caption", "Craft", "作る"},
      {true, "Servers/Title", "Join a hunt", "狩りに参加"},
      {true, "Tutorial/Title", "Tutorial", "チュートリアル"},
      {false, "HuntHud/ItemToggle/Label", "Bag", "ポーチ"},
      {false, "HuntHud/SuccessBanner/Label", "Hunt complete", "狩猟成功"},
      {false, "HuntHud/RevivePanel/Decline/Label", "Give up", "あきらめる"},
      {false, "HuntHud/IngameMenu/Title", "Targets", "狩猟目標"},
      {false, "HuntHud/IngameMenu/Home/Label", "Return Home", "拠点に戻る"},
  };
  auto read = [&](const Label& l) { return l.hub ? phone.text(l.path) : phone.managerText(l.path); };
  // The English pass runs before any menu is opened. It proves that each path resolves and that
  // the later Japanese text is a real change.
  for (const Label& l : labels) EXPECT_EQ(read(l), l.english) << l.path;
  // The menu has to be open before the language changes, so that the rank on the card is already
  // drawn and must be relabelled in place.
  phone.tap(kSettings);
  phone.settle();
  EXPECT_EQ(phone.text("Setting/Card/Rank"), "Novice Hunter");
  phone.tap("Setting/Languages/Lang4");  // no frame more than the tap's own
  for (const Label& l : labels) EXPECT_EQ(read(l), l.japanese) << l.path;
  EXPECT_EQ(phone.text("Setting/Card/Rank"), "駆け出しハンター");  // the open card too
  EXPECT_EQ(phone.player()->languageindex, 4);
  // The catalogues stay those the hub was built with until the next home-screen start.
  EXPECT_EQ(phone.hub().armorInfo.size(), 2u);
}

TEST(HubSettings, ALanguageNumberWithoutTablesKeepsTheProfilesLanguage) {
  HubPhone phone("language-5", [](PlayerData& d) { d.languageIndex = 4; });
  ASSERT_TRUE(phone.boot());
  EXPECT_EQ(phone.text("MapButton/Label"), "マップ");
  // Called directly, without a button, to hand over a number that has no tables. The profile
  // starts at 4, so both the stored number and the visible label must still be the Japanese ones
  // afterwards.
  settings(phone).setLanguage(5);
  EXPECT_EQ(phone.player()->languageindex, 4);  // the next start still finds its catalogues
  EXPECT_EQ(phone.text("MapButton/Label"), "マップ");
}

}  // namespace
}  // namespace tf::test
