// The game's account client against the real service: answers arrive on the main thread, in
// the frame loop, through one callback each.
#include "engine/core/Engine.h"
#include "engine/services/HttpAccountBackend.h"
#include "tests/backend/BackendTest.h"
#include "tests/backend/GameFrames.h"

namespace tf::test {
namespace {

using GameClientTest = BackendTest;

TEST(GameClientAddress, PlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"http://127.0.0.1:8190", true},
      {"http://localhost:8190", true},
      {"https://accounts.example.org", true},
      {"http://accounts.example.org", false},
      {"http://10.0.0.2:8190", false},
      {"ftp://127.0.0.1", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpAccountBackend::refusal(c.url).empty(), c.allowed) << c.url;
}

// The constructor accepts the refused address without complaint; the refusal reaches the caller
// through the failure callback of a call, and only once a frame runs.
TEST(GameClientAddress, ARefusedAddressFailsEveryCallInTheNextFrame) {
  Engine engine;
  HttpAccountBackend backend(engine, "http://accounts.example.org");
  std::string failure;
  backend.getServerTime([](DateTime) { FAIL() << "no time from a refused address"; },
                        [&](const BackendFailure& f) { failure = f.message; });
  EXPECT_TRUE(failure.empty());  // never inside the call
  engine.frame();
  EXPECT_NE(failure.find("plain HTTP is refused"), std::string::npos) << failure;
  EXPECT_FALSE(backend.loggedIn());
}

// Two clients on one account: the first registers, links a device and writes data, the second
// starts without a session and must get the same account and data back from the service.
TEST_F(GameClientTest, RegisterLinkLogInAndKeepUserData) {
  Engine engine;
  HttpAccountBackend game(engine, "http://127.0.0.1:" + std::to_string(backend->port()));
  auto never = [](const BackendFailure& f) { FAIL() << f.code << " " << f.message; };
  std::string accountId;
  bool linked = false, written = false;
  // The three calls are issued back to back with no frame between them, so their callbacks can
  // only run inside waitFor below.
  game.registerUser(
      "Wren", "wren@example.org", "secret1", [&](const BackendLogin& l) { accountId = l.accountId; }, never);
  // Queued behind the registration: it carries the session the registration opens.
  game.linkCustomId(
      "DEVICE_00112233445566778899aabb", [&] { linked = true; }, never);
  game.updateUserData(
      {{"equip", "A1-W2"}, {"tutorialState", "-2"}}, [&] { written = true; }, never);
  // Waits for the last call only. The result of waitFor is dropped because the assertion below
  // catches a timeout, and it also shows that the link was answered by then.
  waitFor(engine, [&] { return written; });
  ASSERT_TRUE(linked && written);
  EXPECT_TRUE(game.loggedIn());

  // A client of its own, so what it reads can't come from state kept in the first one.
  HttpAccountBackend phone(engine, "http://127.0.0.1:" + std::to_string(backend->port()));
  BackendLogin login;
  phone.loginWithEmail(
      "wren@example.org", "secret1", [&](const BackendLogin& l) { login = l; }, never);
  std::optional<DateTime> time;
  phone.getServerTime([&](DateTime t) { time = t; }, never);
  EXPECT_TRUE(phone.waiting());  // two calls out
  waitFor(engine, [&] { return time.has_value(); });
  EXPECT_FALSE(phone.waiting());  // both answered
  EXPECT_EQ(login.accountId, accountId);
  EXPECT_EQ(login.displayName, "Wren");
  EXPECT_EQ(login.data, (AccountBackend::UserData{{"equip", "A1-W2"}, {"tutorialState", "-2"}}));
  ASSERT_TRUE(time);
  // Ticks are compared with a minute of tolerance: both clocks are this machine's, but the call
  // takes time.
  EXPECT_LT(std::llabs(time->ticks() - engine.utcNow().ticks()), 60 * DateTime::kTicksPerSecond);

  // The linked device id alone must lead to the account made by the registration, not to a new
  // one.
  std::string silentId;
  phone.loginWithCustomId(
      "DEVICE_00112233445566778899aabb", [&](const BackendLogin& l) { silentId = l.accountId; }, never);
  waitFor(engine, [&] { return !silentId.empty(); });
  EXPECT_EQ(silentId, accountId);
}

TEST_F(GameClientTest, RefusalsCarryTheServicesCode) {
  Engine engine;
  HttpAccountBackend game(engine, "http://127.0.0.1:" + std::to_string(backend->port()));
  // -1 is neither a service code nor the 0 of a failure without one, so a callback that never ran
  // can't pass for an answer.
  int code = -1, dataCode = -1;
  game.loginWithEmail(
      "nobody@example.org", "secret1", [](const BackendLogin&) { FAIL(); },
      [&](const BackendFailure& f) { code = f.code; });
  game.getUserData([](const AccountBackend::UserData&) { FAIL(); },
                   [&](const BackendFailure& f) { dataCode = f.code; });
  // Waits for the second answer only; the check of the first code below relies on the login having
  // been answered before it.
  waitFor(engine, [&] { return dataCode != -1; });
  EXPECT_EQ(code, 1001);
  EXPECT_EQ(dataCode, 1002);  // no session yet
  EXPECT_FALSE(game.loggedIn());
}

TEST_F(GameClientTest, AStoppedServiceIsAFailureWithoutACode) {
  // The address is taken while the service runs; stop() then returns only after the process is
  // reaped, so nothing of it listens on that port when the call goes out.
  auto url = "http://127.0.0.1:" + std::to_string(backend->port());
  backend->stop(SIGTERM);
  Engine engine;
  HttpAccountBackend game(engine, url);
  std::optional<BackendFailure> failure;
  game.loginWithCustomId(
      "GUEST_HUNTER-nobody-listens-00000", [](const BackendLogin&) { FAIL(); },
      [&](const BackendFailure& f) { failure = f; });
  waitFor(engine, [&] { return failure.has_value(); });
  ASSERT_TRUE(failure);
  // Code 0 tells a transport failure from a refusal by the service, which carries codes such as
  // 1001; the message is then the only explanation.
  EXPECT_EQ(failure->code, 0);
  EXPECT_FALSE(failure->message.empty());
}

}  // namespace
}  // namespace tf::test
