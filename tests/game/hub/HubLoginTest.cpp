// The login menu: on a first run the language first, then the start choices; the guest start
// that names the player and gives the profile its own custom identifier; the login and
// registration forms, typed into by touch and keyboard, their checks and the service's refusals.
#include "tests/game/hub/HubPhone.h"

#include "engine/log/LogCapture.h"
#include "engine/platform/OffscreenRun.h"
#include "engine/services/AccountBackends.h"
#include "engine/ui/TextField.h"
#include "game/hub/loginMenu.h"
#include "game/services/LanguageManger.h"
#include "game/services/backendManager.h"
#include "tests/game/hub/HeldBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// A first-run phone on the start page, its account service answering as the test says.
struct LoginPhone : HubPhone {
  explicit LoginPhone(const std::string& name, const std::function<void(PlayerData&)>& profile = {})
      : HubPhone(name, [profile](PlayerData& d) {
          firstRun()(d);
          if (profile) profile(d);
        }) {
    auto held = std::make_unique<HeldBackend>();
    service = held.get();
    AccountBackends::install(engine, std::move(held));
  }
  bool open() {
    if (!boot()) return false;
    settle();
    tap("Login/Languages/Lang1");
    return menus().MenuMode == HubMenus::kLogin;
  }
  loginMenu& menu() { return *at("Login").getComponent<loginMenu>(); }
  TextField& field(const std::string& name) { return *at("Login/" + name).getComponent<TextField>(); }
  // A tap on the field, then the keyboard types.
  void type(const std::string& name, const std::string& text) {
    field(name).setText("");
    tap("Login/" + name);
    fingers->type(text);
    engine.runFrames(2);
  }
  // The login form filled in with the test account's e-mail and password, and sent.
  void logIn() {
    tap("Login/Start/LoginButton");
    type("Email", "wren@example.org");
    type("Password", "secret1");
    tap("Login/LoginAction");
  }
  GameObject& bubble() { return *menu().notification; }
  bool bubbleAt(const std::string& name, int error) {
    GameObject& b = bubble();
    GameObject& f = at("Login/" + name);
    return b.activeInHierarchy() && b.parent() == &f && f.childCount() == 4 && f.child(3) == &b &&
           b.child(0)->getComponent<Text>()->text() == ui->LanguageManger->getLoginError(error) &&
           std::abs(b.transform().position().y - f.transform().position().y) < 1e-3f;
  }
  // Drawn into TF_PICTURES/NAME.png when that names a folder.
  void picture(const std::string& name) {
    const char* folder = std::getenv("TF_PICTURES");
    if (!folder) return;
    OffscreenRun::screenshot(engine, {1280, 720}, 2, std::filesystem::path(folder) / (name + ".png"));
    Input::of(engine).setSource(fingers);
    engine.runFrames(1);
  }
  HeldBackend* service = nullptr;
};

TEST(HubLoginForms, TheEmailPatternTakesAddressesAndIPsAndRefusesTheRest) {
  EXPECT_EQ(std::string(loginMenu::MatchEmailPattern).size(), 245u);
  EXPECT_EQ(std::count(loginMenu::MatchEmailPattern, loginMenu::MatchEmailPattern + 245, '\\'), 9);
  for (const char* good : {"ren@example.org", "r@example.org", "first.last@mail.example.com", "ren_1-x@example.info",
                           "ren@192.168.0.1", "ab@255.249.0.10"})
    EXPECT_TRUE(loginMenu::matchesEmailPattern(good)) << good;
  for (const char* bad : {"", "ren", "ren@", "@example.org", "ren@example", "ren@example.museum", "ren@x.org",
                          "ren example@example.org", " ren@example.org", "ren@example.org ", "ren@256.1.1.1",
                          "ren@@example.org", ".ren@example.org", "ren@example.org\n"})
    EXPECT_FALSE(loginMenu::matchesEmailPattern(bad)) << bad;
}

TEST(HubLoginForms, WhatWasTypedIsCheckedBeforeTheServiceIsAsked) {
  struct Case {
    const char* form;  // "LoginButton" or "RegisterButton"
    const char *email, *password, *confirm, *name;
    const char* errorField;  // "" for the shake without a bubble
    int error;
  };
  const Case cases[] = {
      {"LoginButton", "ren@", "secret1", "", "", "Email", 2},
      {"LoginButton", "ren@example.org", "12345", "", "", "Password", 1},
      {"LoginButton", "ren@example.org", "\xE7\x8B\xA9\xE7\x8B\xA9\xE7\x8B\xA9\xE7\x8B\xA9\xE7\x8B\xA9", "", "",
       "Password", 1},  // five characters, though fifteen bytes
      {"RegisterButton", "ren@example.org", "secret1", "secret1", "GUEST", "DisplayName", 4},
      {"RegisterButton", "ren@example.org", "secret1", "secret1", "Wr", "DisplayName", 4},
      {"RegisterButton", "bad@", "12", "12", "Guest", "Email", 2},  // "Guest" passes: the comparison is exact
      {"RegisterButton", "ren@example.org", "12345", "12345", "Wren", "Password", 3},
      {"RegisterButton", "ren@example.org", "secret1", "secret2", "Wren", "", 0},
  };
  for (const Case& c : cases) {
    const std::string form = c.form;
    LoginPhone phone("checks-" + form + "-" + c.errorField + "-" + std::to_string(c.error));
    ASSERT_TRUE(phone.open());
    phone.tap("Login/Start/" + form);
    const bool registering = form == "RegisterButton";
    phone.type("Email", c.email);
    phone.type("Password", c.password);
    if (registering) {
      phone.type("PasswordConfirm", c.confirm);
      phone.type("DisplayName", c.name);
    }
    EXPECT_EQ(phone.field("Password").text(), c.password);
    const Vec3 passwordAt = phone.at("Login/Password").transform().localPosition();
    phone.tap(registering ? "Login/RegisterAction" : "Login/LoginAction");
    EXPECT_TRUE(phone.errorClipPlayed()) << c.errorField;
    EXPECT_TRUE(phone.service->calls.empty()) << c.errorField;
    EXPECT_FALSE(phone.menu().inprogress);
    if (*c.errorField) {
      EXPECT_TRUE(phone.bubbleAt(c.errorField, c.error)) << c.errorField << " " << c.error;
    } else {
      EXPECT_FALSE(phone.bubble().activeSelf());
      phone.engine.runFrames(10);  // the two password fields shake, and come back
      EXPECT_NE(phone.at("Login/Password").transform().localPosition(), passwordAt);
    }
    phone.settle();
    EXPECT_EQ(phone.at("Login/Password").transform().localPosition(), passwordAt);
    EXPECT_EQ(phone.menus().MenuMode, HubMenus::kLogin);
  }
}

TEST(HubLoginForms, ALoginSendsOnceShowsTheServicesRefusalsAndClosesWhenTheProfileIsIn) {
  LoginPhone phone("login-flow");
  ASSERT_TRUE(phone.open());
  phone.tap("Login/Start/LoginButton");
  for (const char* shown : {"Login/Email", "Login/Password", "Login/LoginAction", "Login/Back"})
    EXPECT_TRUE(phone.at(shown).activeSelf()) << shown;
  for (const char* hidden : {"Login/DisplayName", "Login/PasswordConfirm", "Login/RegisterAction",
                             "Login/Start/GuestButton", "Login/Start/LoginButton", "Login/Start/RegisterButton"})
    EXPECT_FALSE(phone.at(hidden).activeSelf()) << hidden;
  phone.type("Email", "wren@example.org");
  phone.type("Password", "secret1");
  EXPECT_EQ(phone.text("Login/Password/Text"), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022|");

  // No such account (or a wrong password): the bubble at the e-mail field.
  phone.tap("Login/LoginAction");
  EXPECT_TRUE(phone.menu().inprogress);
  phone.tap("Login/LoginAction");  // while one is out: nothing
  EXPECT_EQ(phone.service->waiting("email wren@example.org"), 1);
  ASSERT_TRUE(phone.service->answer("email", 1001));
  phone.engine.runFrames(1);
  EXPECT_FALSE(phone.menu().inprogress);
  EXPECT_TRUE(phone.errorClipPlayed());
  EXPECT_TRUE(phone.bubbleAt("Email", 2));
  // Typing into that field answers the bubble.
  phone.type("Email", "wren@example.org");
  EXPECT_FALSE(phone.bubble().activeSelf());

  // Any other refusal: a shake of both fields, no bubble.
  phone.tap("Login/LoginAction");
  const Vec3 emailAt = phone.at("Login/Email").transform().localPosition();
  ASSERT_TRUE(phone.service->answer("email", 1004));
  phone.engine.runFrames(10);
  EXPECT_NE(phone.at("Login/Email").transform().localPosition(), emailAt);
  EXPECT_FALSE(phone.bubble().activeSelf());
  EXPECT_FALSE(phone.menu().inprogress);
  phone.settle();

  // Accepted, but the stored profile cannot be read: the form comes back saying so, to try
  // again. Nothing of the account was taken and this device is not linked to it, so a pause
  // leaves the account's profile alone.
  phone.service->userData = {{"tutorialState", "-3"}};
  phone.tap("Login/LoginAction");
  ASSERT_TRUE(phone.service->answer("email"));
  ASSERT_TRUE(phone.service->answer("data", 1500));
  phone.engine.runFrames(1);
  EXPECT_FALSE(phone.menu().inprogress);
  EXPECT_EQ(phone.menus().MenuMode, HubMenus::kLogin);
  EXPECT_TRUE(phone.at("Login/LoginAction").activeSelf());
  EXPECT_TRUE(phone.bubbleAt("Email", 6));
  phone.picture("login-profile-unread");
  EXPECT_NE(phone.ui->LanguageManger->getLoginError(6), phone.ui->LanguageManger->getLoginError(2));
  EXPECT_EQ(phone.service->waiting("link"), 0);
  EXPECT_EQ(phone.player()->customerId, "-");
  EXPECT_NE(phone.player()->tutorialState, -3);
  phone.engine.scene().sendApplicationPause(true);
  EXPECT_EQ(phone.service->waiting("update"), 0);
  phone.settle();

  // Read this time: the profile is the account's and the menu closes.
  phone.tap("Login/LoginAction");
  ASSERT_TRUE(phone.service->answer("email"));
  EXPECT_EQ(phone.menus().MenuMode, HubMenus::kLogin);  // not before the profile is in
  ASSERT_TRUE(phone.service->answer("data"));
  phone.settle();
  EXPECT_EQ(phone.menus().MenuMode, -1);
  EXPECT_EQ(phone.player()->playerName, "Wren");
  EXPECT_EQ(phone.player()->tutorialState, -3);
  EXPECT_FALSE(phone.menu().inprogress);
  // Now the device is the account's.
  ASSERT_TRUE(phone.service->answer("link"));
  EXPECT_EQ(phone.player()->customerId.value_or("").rfind("DEVICE_", 0), 0u);
}

TEST(HubLoginForms, ARegistrationShowsTheServicesRefusalsAtTheirFields) {
  LoginPhone phone("register-flow");
  ASSERT_TRUE(phone.open());
  phone.tap("Login/Start/RegisterButton");
  for (const char* shown : {"Login/Email", "Login/Password", "Login/PasswordConfirm", "Login/DisplayName",
                            "Login/RegisterAction", "Login/Back"})
    EXPECT_TRUE(phone.at(shown).activeSelf()) << shown;
  EXPECT_FALSE(phone.at("Login/LoginAction").activeSelf());
  phone.type("Email", "wren@example.org");
  phone.type("Password", "secret1");
  phone.type("PasswordConfirm", "secret1");
  phone.type("DisplayName", "Wren");

  phone.tap("Login/RegisterAction");
  phone.tap("Login/RegisterAction");
  EXPECT_EQ(phone.service->waiting("register Wren wren@example.org"), 1);
  ASSERT_TRUE(phone.service->answer("register", 1006));
  phone.engine.runFrames(1);
  EXPECT_TRUE(phone.bubbleAt("Email", 5));
  EXPECT_TRUE(phone.errorClipPlayed());
  phone.settle();

  phone.tap("Login/RegisterAction");
  ASSERT_TRUE(phone.service->answer("register", 1058));
  phone.engine.runFrames(1);
  EXPECT_TRUE(phone.bubbleAt("DisplayName", 4));  // moved from the e-mail field
  EXPECT_EQ(phone.at("Login/Email").childCount(), 3u);
  phone.settle();

  phone.tap("Login/RegisterAction");
  const Vec3 nameAt = phone.at("Login/DisplayName").transform().localPosition();
  ASSERT_TRUE(phone.service->answer("register", 1000));
  phone.engine.runFrames(10);
  EXPECT_NE(phone.at("Login/DisplayName").transform().localPosition(), nameAt);
  phone.settle();

  // Back: the start page again, no bubble, no form.
  phone.tap("Login/Back");
  EXPECT_FALSE(phone.bubble().activeInHierarchy());
  EXPECT_TRUE(phone.at("Login/Start/LoginButton").activeSelf());
  EXPECT_FALSE(phone.at("Login/Email").activeSelf());

  // Accepted: the name is the player's and the menu closes at once; the identifier changes only
  // once the device is linked.
  phone.tap("Login/Start/RegisterButton");
  phone.type("DisplayName", "Wren2");
  phone.tap("Login/RegisterAction");
  ASSERT_TRUE(phone.service->answer("register"));
  phone.settle();
  EXPECT_EQ(phone.menus().MenuMode, -1);
  EXPECT_EQ(phone.player()->playerName, "Wren2");
  EXPECT_EQ(phone.player()->customerId, "-");
  EXPECT_EQ(phone.service->waiting("data"), 0);  // a registration reads no profile
  ASSERT_TRUE(phone.service->answer("link"));
  EXPECT_EQ(phone.player()->customerId.value_or("").rfind("DEVICE_", 0), 0u);
}

// A phone with progress logs in to an account whose stored profile is blank (none at all, or a
// new one's): the player is asked which to keep, and each answer is honoured.
TEST(HubLoginForms, ABlankAccountProfileReplacesProgressOnlyWhenThePlayerSaysSo) {
  const auto progress = [](PlayerData& d) {
    d.materialOwned = std::map<int, int>{{ProfileDefaults::kMoneyKey, 4200}, {7, 3}};
    d.tutorialState = 5;
    d.map1AvaHunt = {0, 2};
  };
  const backendManager::UserData fresh = backendManager::preparePlayerdata(ProfileDefaults::newProfile({}));
  struct Case {
    const char* name;
    backendManager::UserData stored;
    bool takeAccounts;
  };
  for (const Case& c : {Case{"none-keep", {}, false}, Case{"none-take", {}, true}, Case{"new-keep", fresh, false},
                        Case{"new-take", fresh, true}}) {
    LoginPhone phone(std::string("choice-") + c.name, progress);
    ASSERT_TRUE(phone.open());
    const backendManager::UserData before = backendManager::preparePlayerdata(phone.player()->toData());
    ASSERT_NE(before, fresh);
    phone.service->userData = c.stored;
    phone.logIn();
    ASSERT_TRUE(phone.service->answer("email"));
    ASSERT_TRUE(phone.service->answer("data"));
    phone.engine.runFrames(2);
    // Asked, nothing replaced yet, the form out of the way.
    EXPECT_TRUE(phone.at("Login/ProfileChoice").activeSelf()) << c.name;
    EXPECT_FALSE(phone.at("Login/Email").activeSelf()) << c.name;
    EXPECT_TRUE(phone.menu().inprogress) << c.name;
    EXPECT_EQ(backendManager::preparePlayerdata(phone.player()->toData()), before) << c.name;
    EXPECT_EQ(phone.menus().MenuMode, HubMenus::kLogin) << c.name;
    phone.picture(std::string("login-profile-choice-") + c.name);

    phone.tap(c.takeAccounts ? "Login/ProfileChoice/TakeAccount" : "Login/ProfileChoice/KeepPhone");
    phone.settle();
    EXPECT_FALSE(phone.at("Login").activeSelf()) << c.name;  // a new profile's story may open its lesson next
    EXPECT_FALSE(phone.menu().inprogress) << c.name;
    EXPECT_EQ(phone.player()->playerName, "Wren") << c.name;  // the account's name either way
    const backendManager::UserData now = backendManager::preparePlayerdata(phone.player()->toData());
    const backendManager::UserData onFile = backendManager::preparePlayerdata(*ProfileFile::load(phone.engine));
    if (c.takeAccounts) {
      EXPECT_EQ(now, fresh) << c.name;
      EXPECT_EQ(phone.service->waiting("update"), 0) << c.name;
    } else {
      // Kept, and written to the account so that the next phone finds it there.
      EXPECT_EQ(now, before) << c.name;
      ASSERT_TRUE(phone.service->answer("update")) << c.name;
      EXPECT_EQ(phone.service->userData, before) << c.name;
    }
    EXPECT_EQ(onFile, now) << c.name;
  }
}

TEST(HubLoginForms, ABlankAccountProfileAndANewPhoneProfileNeedNoQuestion) {
  LoginPhone phone("choice-not-asked", [](PlayerData& d) { d.tutorialState = 0; });
  ASSERT_TRUE(phone.open());
  ASSERT_FALSE(backendManager::hasProgress(phone.player()->toData()));
  phone.logIn();
  ASSERT_TRUE(phone.service->answer("email"));
  ASSERT_TRUE(phone.service->answer("data"));
  phone.settle();
  EXPECT_FALSE(phone.at("Login/ProfileChoice").activeInHierarchy());
  EXPECT_FALSE(phone.at("Login").activeSelf());
  EXPECT_FALSE(phone.menu().inprogress);
}

// The forms in a language of Latin letters and in one of CJK characters, a refusal in the bubble.
TEST(HubLoginForms, TheFormsSpeakTheChosenLanguage) {
  struct Case {
    int language;
    const char* name;
    const char* loginCaption;
    const char* takenEmail;
  };
  for (const Case& c : {Case{1, "english", "Log In", "This e-mail address already has an account."},
                        Case{4, "japanese", "\u30ed\u30b0\u30a4\u30f3",
                             "\u3053\u306e\u30e1\u30fc\u30eb\u30a2\u30c9\u30ec\u30b9\u306f\u767b\u9332\u6e08\u307f"
                             "\u3067\u3059\u3002"}}) {
    LoginPhone phone(std::string("pictures-") + c.name);
    ASSERT_TRUE(phone.boot());
    phone.settle();
    phone.tap("Login/Languages/Lang" + std::to_string(c.language));
    phone.picture(std::string("login-") + c.name + "-1-start");
    phone.tap("Login/Start/LoginButton");
    EXPECT_EQ(phone.text("Login/LoginAction/Label"), c.loginCaption);
    phone.type("Email", "wren@example.org");
    phone.picture(std::string("login-") + c.name + "-2-login");
    phone.tap("Login/Back");
    phone.tap("Login/Start/RegisterButton");
    phone.type("Password", "secret1");
    phone.type("PasswordConfirm", "secret1");
    phone.type("DisplayName", "Wren");
    phone.tap("Login/RegisterAction");
    ASSERT_TRUE(phone.service->answer("register", 1006));
    phone.settle();
    EXPECT_EQ(phone.text("Login/Email/Notification/Text"), c.takenEmail);
    phone.picture(std::string("login-") + c.name + "-3-register-refused");
  }
}

}  // namespace
}  // namespace tf::test
