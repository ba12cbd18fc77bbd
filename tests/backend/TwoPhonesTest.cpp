// Two profile folders as two phones on one service: a player registers on the first, makes
// progress and pauses; logging in by e-mail on the second brings the same profile there. Once
// through the backend component's calls, once through the login menu by touch and keyboard.
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextField.h"
#include "game/hub/loginMenu.h"
#include "game/services/LanguageManger.h"
#include "game/services/backendManager.h"
#include "tests/backend/BackendTest.h"
#include "tests/backend/GameFrames.h"
#include "tests/backend/LoginRecorder.h"
#include "tests/game/hub/HubPhone.h"

namespace tf::test {
namespace {

using TwoPhonesTest = BackendTest;

struct Phone {
  Phone(const std::string& name, int port, const std::function<void(PlayerData&)>& profile = {}) : hub(name, profile) {
    useService(hub.engine, port);
    menu = &hub.engine.scene().createGameObject("Login").addComponent<LoginRecorder>();
  }
  backendManager& backend() { return *hub.engine.scene().findObjectOfType<backendManager>(); }
  bool heard(const std::string& what) {
    return waitFor(hub.engine, [&] { return !menu->heard.empty() && menu->heard.back() == what; });
  }
  HubPhone hub;
  LoginRecorder* menu = nullptr;
};

// The first-run login menu of a phone, used as a player does.
struct MenuHand {
  HubPhone& hub;
  // Boots to the first run's languages, picks English and opens a form.
  bool open(const std::string& choice) {
    if (!hub.boot()) return false;
    hub.settle();
    hub.tap("Login/Languages/Lang1");
    hub.tap("Login/Start/" + choice);
    return hub.at("Login/Email").activeSelf();
  }
  loginMenu& menu() { return *hub.at("Login").getComponent<loginMenu>(); }
  void type(const std::string& field, const std::string& text) {
    hub.at("Login/" + field).getComponent<TextField>()->setText("");
    hub.tap("Login/" + field);
    hub.fingers->type(text);
    hub.engine.runFrames(2);
  }
  // The submit, and the frames until its answer came.
  bool submit(const std::string& action) {
    hub.tap("Login/" + action);
    return waitFor(hub.engine, [&] { return !menu().inprogress; });
  }
  bool closed() {
    return waitFor(hub.engine, [&] { return hub.menus().MenuMode == -1 && !hub.at("Login").activeSelf(); });
  }
};

std::function<void(PlayerData&)> firstRun() {
  return [](PlayerData& p) {
    p.playername = "-";
    p.customerId = "-";
  };
}

TEST_F(TwoPhonesTest, RegisterOnOnePauseAndLogInOnTheOtherFindsTheSameProfile) {
  Phone a("phone-a", backend->port(), [](PlayerData& p) { p.customerId = "-"; });
  ASSERT_TRUE(a.hub.boot());
  PlayerState& hunterA = *a.hub.player();
  a.backend().registerUser("Wren", "wren@example.org", "secret1", *a.menu, hunterA);
  ASSERT_TRUE(a.heard("register success"));
  EXPECT_EQ(hunterA.playerName, "Wren");
  // The device secret is the profile's identifier once linked; the server's time is in.
  ASSERT_TRUE(waitFor(a.hub.engine, [&] { return hunterA.customerId.value_or("").rfind("DEVICE_", 0) == 0; }));
  ASSERT_TRUE(waitFor(a.hub.engine, [&] { return hunterA.currentTime != DateTime::minValue(); }));

  // Progress, then the phone is paused: the cloud copy is written.
  hunterA.addMaterialOwned({3, 9}, {4, 2}, 750);
  hunterA.addCraftable(5);
  hunterA.tutorialState = -2;
  hunterA.map1AvaHunt = {0, 1, 2};
  hunterA.itemsEquipped = {-1, 506, -1};
  log::LogCapture capture;
  a.hub.engine.pause(true);
  ASSERT_TRUE(waitFor(a.hub.engine, [&] { return capture.contains("Successfully updated user data"); }));

  Phone b("phone-b", backend->port());
  ASSERT_TRUE(b.hub.boot());
  PlayerState& hunterB = *b.hub.player();
  ASSERT_NE(hunterB.toData(), hunterA.toData());
  b.backend().loginWithEmail("wren@example.org", "secret1", *b.menu, hunterB);
  ASSERT_TRUE(b.heard("login success")) << (b.menu->heard.empty() ? "" : b.menu->heard.back());

  PlayerData onA = hunterA.toData(), onB = hunterB.toData();
  EXPECT_EQ(onB.playername, "Wren");
  EXPECT_EQ(backendManager::preparePlayerdata(onB), backendManager::preparePlayerdata(onA));
  EXPECT_EQ(onB.materialOwned, onA.materialOwned);
  EXPECT_EQ(onB.itemsEquipped, (std::vector{506, -1, -1}));  // the empty slots are not kept
  // Each phone has a secret of its own; both log in silently to the one account.
  ASSERT_TRUE(waitFor(b.hub.engine, [&] { return hunterB.customerId.value_or("").rfind("DEVICE_", 0) == 0; }));
  EXPECT_NE(hunterB.customerId, hunterA.customerId);
  auto viaA = client->post("/v1/login/custom", {{"customId", *hunterA.customerId}, {"createAccount", false}});
  auto viaB = client->post("/v1/login/custom", {{"customId", *hunterB.customerId}, {"createAccount", false}});
  EXPECT_EQ(viaA.body["accountId"], viaB.body["accountId"]);
  // And the file on B holds the account's profile after a restart.
  EXPECT_EQ(ProfileFile::load(b.hub.engine)->materialOwned, onA.materialOwned);
}

TEST_F(TwoPhonesTest, ThroughTheLoginMenuByTouchAndKeyboard) {
  Phone a("menu-a", backend->port(), firstRun());
  MenuHand onA{a.hub};
  ASSERT_TRUE(onA.open("RegisterButton"));
  onA.type("Email", "wren@example.org");
  onA.type("Password", "secret1");
  onA.type("PasswordConfirm", "secret1");
  onA.type("DisplayName", "Wren");
  a.hub.tap("Login/RegisterAction");
  ASSERT_TRUE(onA.closed());
  PlayerState& hunterA = *a.hub.player();
  EXPECT_EQ(hunterA.playerName, "Wren");
  ASSERT_TRUE(waitFor(a.hub.engine, [&] { return hunterA.customerId.value_or("").rfind("DEVICE_", 0) == 0; }));
  hunterA.addMaterialOwned({7, 3}, {}, 120);
  hunterA.tutorialState = -4;
  log::LogCapture capture;
  a.hub.engine.pause(true);
  ASSERT_TRUE(waitFor(a.hub.engine, [&] { return capture.contains("Successfully updated user data"); }));

  Phone b("menu-b", backend->port(), firstRun());
  MenuHand onB{b.hub};
  ASSERT_TRUE(onB.open("LoginButton"));
  onB.type("Email", "wren@example.org");
  onB.type("Password", "wrong-one");
  ASSERT_TRUE(onB.submit("LoginAction"));
  // Refused as no such account: the bubble at the e-mail field, the form still open.
  GameObject& bubble = *onB.menu().notification;
  EXPECT_TRUE(bubble.activeInHierarchy());
  EXPECT_EQ(bubble.parent(), &b.hub.at("Login/Email"));
  EXPECT_EQ(bubble.child(0)->getComponent<Text>()->text(), b.hub.ui->LanguageManger->getLoginError(2));
  EXPECT_EQ(b.hub.menus().MenuMode, HubMenus::kLogin);

  onB.type("Password", "secret1");
  b.hub.tap("Login/LoginAction");
  ASSERT_TRUE(onB.closed());
  PlayerState& hunterB = *b.hub.player();
  EXPECT_EQ(hunterB.playerName, "Wren");
  EXPECT_EQ(backendManager::preparePlayerdata(hunterB.toData()), backendManager::preparePlayerdata(hunterA.toData()));
  EXPECT_EQ(hunterB.tutorialState, -4);
}

TEST_F(TwoPhonesTest, RefusedRequestsReachTheMenuWithTheirCodes) {
  ASSERT_EQ(registerUser("Wren", "wren@example.org", "secret1").status, 200);
  Phone p("refused", backend->port());
  ASSERT_TRUE(p.hub.boot());
  PlayerState& hunter = *p.hub.player();
  const PlayerData before = hunter.toData();
  p.backend().loginWithEmail("wren@example.org", "wrong-one", *p.menu, hunter);
  EXPECT_TRUE(p.heard("login failure 1001"));
  p.backend().registerUser("Other", "WREN@example.org", "secret1", *p.menu, hunter);
  EXPECT_TRUE(p.heard("register failure 1006"));
  p.backend().registerUser("Wren", "new@example.org", "secret1", *p.menu, hunter);
  EXPECT_TRUE(p.heard("register failure 1058"));
  EXPECT_EQ(hunter.toData(), before);
}

}  // namespace
}  // namespace tf::test
