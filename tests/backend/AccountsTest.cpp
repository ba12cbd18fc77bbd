// The operations the game calls, over HTTP against the real service.
#include "tests/backend/BackendTest.h"

#include <regex>

namespace tf::test {
namespace {

using nlohmann::json;
using AccountsTest = BackendTest;

const std::string kGuest = "GUEST_HUNTER0b5e1d2a-8c3f-4e7a-9d61-2f4c8a7b9e10";

TEST_F(AccountsTest, CustomIdLoginMakesTheAccountOnceAndFindsItAfter) {
  auto first = loginCustom(kGuest);
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
  auto again = loginCustom(kGuest);
  ASSERT_EQ(again.status, 200);
  EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
  EXPECT_EQ(again.body["accountId"], first.body["accountId"]);
  // Each login issues a new ticket, though the account stays the same.
  EXPECT_NE(again.body["ticket"], first.body["ticket"]);
  EXPECT_EQ(std::string(again.body["ticket"]).size(), 64u);

  auto other = loginCustom(kGuest + "x");
  EXPECT_NE(other.body["accountId"], first.body["accountId"]);
  // With createAccount false an unknown id is refused as a failed login, where the same call
  // without it would have made an account.
  auto noCreate = client->post("/v1/login/custom", {{"customId", kGuest + "y"}, {"createAccount", false}});
  EXPECT_EQ(noCreate.status, 401);
  EXPECT_EQ(noCreate.error(), 1001);
}

TEST_F(AccountsTest, RegisteredPlayerLogsInByEmailWithNameAndUserData) {
  auto reg = registerUser("Wren", "Wren@Example.org", "secret1");
  ASSERT_EQ(reg.status, 200) << reg.body;
  auto ticket = reg.body["ticket"].get<std::string>();
  json data = {{"equip", "A0-W0"}, {"material", "327-500-"}, {"map", ""}, {"tutorialState", "-3"}};
  ASSERT_EQ(client->post("/v1/data/update", {{"data", data}}, ticket).status, 200);
  // Only the keys written change.
  ASSERT_EQ(client->post("/v1/data/update", {{"data", {{"equip", "A101-W2-I506"}}}}, ticket).status, 200);
  // The expected object takes the second write's equip and keeps the other three keys of the
  // first. Comparing whole objects below then catches a key that was dropped as well as one that
  // was added.
  data["equip"] = "A101-W2-I506";

  // The address is matched whatever its case.
  auto login = loginEmail("wren@example.ORG", "secret1");
  ASSERT_EQ(login.status, 200) << login.body;
  EXPECT_EQ(login.body["accountId"], reg.body["accountId"]);
  EXPECT_EQ(login.body["displayName"], "Wren");
  EXPECT_EQ(login.body["data"], data);

  // The login answer already carries the data; a separate read must agree with it.
  auto read = client->post("/v1/data/get", json::object(), login.body["ticket"]);
  ASSERT_EQ(read.status, 200);
  EXPECT_EQ(read.body["data"], data);
}

TEST_F(AccountsTest, RegistrationRefusals) {
  ASSERT_EQ(registerUser("Wren", "wren@example.org", "secret1").status, 200);
  // The cases run against the one registered account. A clash with it gives 409, with a code
  // telling e-mail from name, and the e-mail clashes despite its capitals. Input that breaks a
  // rule gives 400: a reserved name, a name of two letters, a password of five characters, an
  // address without an at sign.
  struct Case {
    const char* name;
    const char* email;
    const char* password;
    int status, error;
  } cases[] = {
      {"Other", "WREN@example.org", "secret1", 409, 1006},  // e-mail taken
      {"Wren", "other@example.org", "secret1", 409, 1058},  // name taken
      {"GUEST", "g@example.org", "secret1", 400, 1000},    {"ab", "ab@example.org", "secret1", 400, 1000},
      {"Longer", "l@example.org", "12345", 400, 1000},     {"Longer", "not-an-address", "secret1", 400, 1000},
  };
  for (const auto& c : cases) {
    auto a = registerUser(c.name, c.email, c.password);
    EXPECT_EQ(a.status, c.status) << c.name << " " << c.email;
    EXPECT_EQ(a.error(), c.error) << c.name << " " << c.email;
  }
  // "Guest" is not "GUEST"; six characters are enough.
  EXPECT_EQ(registerUser("Guest", "guest@example.org", "123456").status, 200);
}

TEST_F(AccountsTest, WrongPasswordAndUnknownAccountAnswerAlike) {
  ASSERT_EQ(registerUser("Wren", "wren@example.org", "secret1").status, 200);
  auto wrong = loginEmail("wren@example.org", "secret2");
  auto unknown = loginEmail("nobody@example.org", "secret1");
  EXPECT_EQ(wrong.status, 401);
  EXPECT_EQ(wrong.error(), 1001);
  EXPECT_EQ(wrong.status, unknown.status);
  // The whole body is compared, not just the code, because any difference would tell a caller
  // which e-mails have an account.
  EXPECT_EQ(wrong.body, unknown.body);
}

TEST_F(AccountsTest, ALinkedDeviceSecretLogsInButTheAccountIdentifierAloneDoesNot) {
  auto reg = registerUser("Wren", "wren@example.org", "secret1");
  ASSERT_EQ(reg.status, 200);
  auto accountId = reg.body["accountId"].get<std::string>();
  const std::string device = "DEVICE_4f1c9a0e7b3d2c6a8e5f1b0d9c7a3e2f";
  ASSERT_EQ(client->post("/v1/link/custom", {{"customId", device}}, reg.body["ticket"]).status, 200);
  // With creation switched off, success can only mean that the link was found, not that a new
  // account was made for the id.
  auto silent = client->post("/v1/login/custom", {{"customId", device}, {"createAccount", false}});
  ASSERT_EQ(silent.status, 200);
  EXPECT_EQ(silent.body["accountId"], accountId);

  for (const auto& guess : {accountId + "Trailfang", accountId + "0000000000"}) {
    // The fallback is the account's own id, so an answer without an accountId fails too: each
    // guess has to end in a different account.
    auto a = loginCustom(guess);
    EXPECT_NE(a.body.value("accountId", accountId), accountId) << guess;
  }

  // Another account cannot take the device secret over.
  auto other = registerUser("Other", "other@example.org", "secret1");
  // The refused link must also leave the first one in place, which the last login with the device
  // checks.
  auto steal = client->post("/v1/link/custom", {{"customId", device}}, other.body["ticket"]);
  EXPECT_EQ(steal.status, 409);
  EXPECT_EQ(steal.error(), 1007);
  EXPECT_EQ(loginCustom(device).body["accountId"], accountId);
}

TEST_F(AccountsTest, ServerTimeIsUtcNowAndNeedsATicket) {
  auto guest = loginCustom(kGuest);
  auto before = std::chrono::system_clock::now();
  auto a = client->post("/v1/time", json::object(), guest.body["ticket"]);
  ASSERT_EQ(a.status, 200);
  auto millis = a.body["unixMillis"].get<long long>();
  // Both clocks are compared as milliseconds since the Unix epoch. The time was taken before the
  // request, so the five seconds allowed also cover the round trip.
  auto ours = std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count();
  EXPECT_LT(std::llabs(millis - ours), 5000);
  EXPECT_TRUE(std::regex_match(a.body["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
  EXPECT_EQ(client->post("/v1/time", json::object()).error(), 1002);
}

TEST_F(AccountsTest, TheSchemaIsMigratedOnceAndKeptAcrossRestarts) {
  ASSERT_EQ(registerUser("Wren", "wren@example.org", "secret1").status, 200);
  // Starts the service again on the data it already has. The account must still log in, and the
  // log must show no failure from setting up a schema that exists.
  start();
  EXPECT_EQ(loginEmail("wren@example.org", "secret1").status, 200);
  EXPECT_EQ(backend->log().find("failed"), std::string::npos) << backend->log();
}

}  // namespace
}  // namespace tf::test
