// The login menu's first page on a first run: the language first, then the start choices, and
// the guest start that names the player and gives the profile its own custom identifier.
#include "tests/game/hub/HubPhone.h"

#include "engine/log/LogCapture.h"
#include "game/hub/loginMenu.h"
#include "game/services/backendManager.h"

#include <gtest/gtest.h>

#include <regex>

namespace tf::test {
namespace {

std::function<void(PlayerData&)> firstRun() {
  return [](PlayerData& d) {
    d.playername = "-";
    d.customerId = "-";
  };
}

TEST(HubLogin, AFirstRunChoosesALanguageThenStartsAsAGuest) {
  log::LogCapture capture;
  HubPhone phone("first-run-guest", firstRun());
  ASSERT_TRUE(phone.boot());
  phone.settle();
  ASSERT_EQ(phone.menus().MenuMode, HubMenus::kLogin);
  // Only the languages: no start choice, no form, no bubble.
  EXPECT_TRUE(phone.at("Login/Languages").activeSelf());
  for (const char* hidden : {"Login/Start/GuestButton", "Login/Start/LoginButton", "Login/Start/RegisterButton",
                             "Login/Email", "Login/Password", "Login/PasswordConfirm", "Login/DisplayName",
                             "Login/LoginAction", "Login/RegisterAction", "Login/Back", "Login/Notification"})
    EXPECT_FALSE(phone.at(hidden).activeSelf()) << hidden;

  phone.tap("Login/Languages/Lang4");
  EXPECT_EQ(phone.player()->languageindex, 4);
  EXPECT_FALSE(loginMenu::shared(phone.engine).firstTime);
  EXPECT_FALSE(phone.at("Login/Languages").activeSelf());
  for (const char* shown : {"Login/Start/GuestButton", "Login/Start/LoginButton", "Login/Start/RegisterButton"})
    EXPECT_TRUE(phone.at(shown).activeSelf()) << shown;
  EXPECT_EQ(phone.text("Login/Start/GuestButton/Label"), "ゲストで遊ぶ");  // already in the chosen language
  EXPECT_EQ(phone.menus().MenuMode, HubMenus::kLogin);                     // the menu stays for the start

  phone.tap("Login/Start/GuestButton");
  PlayerState& hunter = *phone.player();
  EXPECT_EQ(hunter.playerName, "GUEST");
  const std::string id = hunter.customerId.value_or("");
  EXPECT_TRUE(std::regex_match(
      id, std::regex("GUEST_HUNTER[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << id;
  phone.settle();
  EXPECT_EQ(phone.menus().MenuMode, -1);
  EXPECT_FALSE(phone.at("Login").activeSelf());

  // The identifier is a credential: the log shows its start and never the whole of it, nor its
  // generated part; and an offline start logs no error.
  EXPECT_TRUE(capture.containsPart(backendManager::redacted(id)));
  for (const log::Entry& e : capture.entries()) {
    EXPECT_EQ(e.text.find(id.substr(12)), std::string::npos) << e.text;
    EXPECT_NE(e.level, log::Level::Error) << e.text;
  }
  // The guest is on disk at once, in the chosen language.
  const std::optional<PlayerData> saved = ProfileFile::load(phone.engine);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->playername, "GUEST");
  EXPECT_EQ(saved->customerId, id);
  EXPECT_EQ(saved->languageIndex, 4);
}

TEST(HubLogin, TwoGuestStartsGetTwoIdentifiers) {
  std::string ids[2];
  for (int i = 0; i < 2; ++i) {
    HubPhone phone("two-guests-" + std::to_string(i), firstRun());
    phone.engine.random().seed(static_cast<std::uint64_t>(100 + i));
    ASSERT_TRUE(phone.boot());
    phone.settle();
    phone.tap("Login/Languages/Lang1");
    phone.tap("Login/Start/GuestButton");
    ids[i] = phone.player()->customerId.value_or("");
  }
  EXPECT_NE(ids[0], ids[1]);
}

TEST(HubLogin, ARedactedIdentifierKeepsOnlyAShortStart) {
  struct Case {
    const char* id;
    const char* shown;
  };
  for (const Case& c :
       {Case{"GUEST_HUNTER3f2a9c1e-0b6d-4e8f-9a7b-5c4d3e2f1a0b", "GUEST_HUNTER3f2a..."},
        Case{"0123456789abTrailfang", "0123456789..."}, Case{"short", "(hidden)"}, Case{"", "(hidden)"}}) {
    EXPECT_EQ(backendManager::redacted(c.id), c.shown) << c.id;
  }
}

}  // namespace
}  // namespace tf::test
