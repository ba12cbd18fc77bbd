// Hostile and broken requests: each gets a clear refusal and the service goes on serving.
#include "tests/backend/BackendTest.h"

#include <signal.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace tf::test {
namespace {

using nlohmann::json;
using AbuseTest = BackendTest;

// Each request carries a valid ticket but names the other account in its body, so the refusal must
// come from comparing the two: 403 with 1003, not the 1002 of a bad ticket.
TEST_F(AbuseTest, AValidTicketNeverReachesAnotherAccountsData) {
  auto mine = loginCustom("GUEST_HUNTER-mine-0000000000000000");
  auto theirs = loginCustom("GUEST_HUNTER-theirs-00000000000000");
  ASSERT_EQ(client->post("/v1/data/update", {{"data", {{"equip", "A7"}}}}, theirs.body["ticket"]).status, 200);
  auto theirId = theirs.body["accountId"];

  auto read = client->post("/v1/data/get", {{"accountId", theirId}}, mine.body["ticket"]);
  EXPECT_EQ(read.status, 403);
  EXPECT_EQ(read.error(), 1003);
  EXPECT_FALSE(read.body.contains("data"));
  auto write =
      client->post("/v1/data/update", {{"accountId", theirId}, {"data", {{"equip", "A9"}}}}, mine.body["ticket"]);
  EXPECT_EQ(write.error(), 1003);
  EXPECT_EQ(client->post("/v1/data/get", json::object(), theirs.body["ticket"]).body["data"]["equip"], "A7");
  // Reading both accounts afterwards shows that the refused write neither replaced A7 nor landed
  // in the caller's own data instead.
  EXPECT_EQ(client->post("/v1/data/get", json::object(), mine.body["ticket"]).body["data"], json::object());
}

TEST_F(AbuseTest, MissingForgedAndExpiredTicketsAreRefused) {
  // In turn: no ticket, for which the client leaves the header out; one with the length of a real
  // ticket, 64 characters; SQL text; and one of 5000 characters. The answer must be the same for
  // each.
  for (const std::string& ticket :
       {std::string(), std::string(64, 'a'), std::string("' OR 1=1 --"), std::string(5000, 'x')}) {
    auto a = client->post("/v1/data/get", json::object(), ticket);
    EXPECT_EQ(a.status, 401) << ticket.substr(0, 20);
    EXPECT_EQ(a.error(), 1002);
  }
  start({"--ticket-lifetime", "2"});
  auto guest = loginCustom("GUEST_HUNTER-expiring-000000000000");
  auto ticket = guest.body["ticket"].get<std::string>();
  ASSERT_EQ(client->post("/v1/data/get", json::object(), ticket).status, 200);
  // The request before this proves that the ticket worked. 3.1 seconds outlast the lifetime of 2,
  // so the same ticket must now fail for reading and for writing.
  std::this_thread::sleep_for(std::chrono::milliseconds(3100));
  EXPECT_EQ(client->post("/v1/data/get", json::object(), ticket).error(), 1002);
  EXPECT_EQ(client->post("/v1/data/update", {{"data", {{"equip", "A1"}}}}, ticket).error(), 1002);
}

// The bodies go out through postRaw because post starts from a json value, which can't express
// broken syntax and whose dump throws on invalid UTF-8.
TEST_F(AbuseTest, BadBodiesAreRefusedAndTheServiceGoesOn) {
  auto guest = loginCustom("GUEST_HUNTER-bodies-0000000000000");
  auto ticket = guest.body["ticket"].get<std::string>();
  // The bytes ff and fe occur nowhere in UTF-8. In the name below, c3 opens a two-byte sequence
  // but 28, a plain bracket, can't continue it.
  std::string notUtf8 = "{\"email\":\"a\xff\xfe@example.org\",\"password\":\"secret1\"}";
  std::string notUtf8Name = "{\"displayName\":\"W\xc3\x28n\",\"email\":\"w@example.org\",\"password\":\"secret1\"}";
  // Some bodies are well-formed JSON syntax with bad content: c0 af is an overlong slash, ed a0 80
  // encodes a lone surrogate, and the escaped u0000 puts a NUL inside a name. The long value is
  // one character past 16 KiB.
  struct Case {
    const char* path;
    std::string body;
    int status, error;
  } cases[] = {
      {"/v1/login/email", "{\"email\": ", 400, 1000},
      {"/v1/login/email", "[1,2,3]", 400, 1000},
      {"/v1/login/email", "", 400, 1000},
      {"/v1/login/email", notUtf8, 400, 1000},
      {"/v1/register", notUtf8Name, 400, 1000},
      {"/v1/login/custom", "{\"customId\":\"GUEST_HUNTER\xc0\xaf-0000000000\"}", 400, 1000},
      {"/v1/login/custom", "{\"customId\": 12345678901234567890}", 400, 1000},
      {"/v1/login/custom", "{\"customId\": \"short\"}", 400, 1000},
      {"/v1/login/email", "{\"email\": [\"a@b.cd\"], \"password\": \"secret1\"}", 400, 1000},
      {"/v1/register", "{\"displayName\": \"Wren\\u0000x\", \"email\": \"w@example.org\", \"password\": \"secret1\"}",
       400, 1000},
      {"/v1/data/update", "{\"data\": {\"equip\": 5}}", 400, 1000},
      {"/v1/data/update", "{\"data\": {\"bad key\": \"x\"}}", 400, 1000},
      {"/v1/data/update", "{\"data\": \"x\"}", 400, 1000},
      {"/v1/data/update", "{\"data\": {\"equip\": \"\xed\xa0\x80\"}}", 400, 1000},
      {"/v1/data/update", "{\"data\": {\"equip\": \"" + std::string(16 * 1024 + 1, 'v') + "\"}}", 400, 1000},
      {"/v1/nothing-here", "{}", 404, 1008},
  };
  // A valid ticket goes with every case, so a refusal is about the body or the path and not about
  // a missing login.
  for (const auto& c : cases) {
    auto a = client->postRaw(c.path, c.body, ticket);
    EXPECT_EQ(a.status, c.status) << c.path << " " << c.body.substr(0, 60);
    EXPECT_EQ(a.error(), c.error) << c.path << " " << c.body.substr(0, 60);
  }
  // The account is still empty, so none of the refused updates stored a part of its data.
  EXPECT_EQ(client->post("/v1/data/get", json::object(), ticket).body["data"], json::object());
  expectServing();
}

TEST_F(AbuseTest, AnOversizedBodyIsRefusedUnread) {
  std::string huge = "{\"customId\":\"" + std::string(200 * 1024, 'a') + "\"}";
  auto a = client->postRaw("/v1/login/custom", huge);
  EXPECT_EQ(a.status, 413);
  EXPECT_EQ(a.error(), 1005);
  // A new connection keeps this check independent of the state in which the refusal left the old
  // one.
  BackendClient fresh(backend->port());
  EXPECT_EQ(fresh.post("/v1/login/custom", {{"customId", "GUEST_HUNTER-after-the-big-one"}}).status, 200);
}

TEST_F(AbuseTest, SqlMetacharactersInEveryFieldAreJustText) {
  // Holds both kinds of quote, a backtick, a backslash, a statement end and a comment mark. It
  // must come back unchanged as a name and as a data value, and work inside a password.
  const std::string nasty = "x'); DROP TABLE accounts; --\"`\\";
  auto reg = registerUser(nasty, "o'brien\";--@example.org", nasty + "pw");
  ASSERT_EQ(reg.status, 200) << reg.body;
  auto login = loginEmail("o'brien\";--@example.org", nasty + "pw");
  ASSERT_EQ(login.status, 200);
  EXPECT_EQ(login.body["displayName"], nasty);
  auto ticket = login.body["ticket"].get<std::string>();
  ASSERT_EQ(client->post("/v1/data/update", {{"data", {{"equip", nasty}, {"own", "' OR '1'='1"}}}}, ticket).status,
            200);
  auto read = client->post("/v1/data/get", json::object(), ticket);
  EXPECT_EQ(read.body["data"]["equip"], nasty);
  EXPECT_EQ(read.body["data"]["own"], "' OR '1'='1");

  // Spliced into a query, these would make its condition true; as plain text they are just an
  // unknown account, hence 1001.
  EXPECT_EQ(loginEmail("'OR'1'='1'--@example.org", "' OR 1=1 --").error(), 1001);
  auto guest = loginCustom("GUEST_HUNTER'OR'account_id'IS'NOT'NULL--");
  ASSERT_EQ(guest.status, 200);
  // Read as SQL, the guest's id would match existing rows, so it must get an account of its own,
  // and an empty one.
  EXPECT_NE(guest.body["accountId"], login.body["accountId"]);
  EXPECT_EQ(client->post("/v1/data/get", json::object(), guest.body["ticket"]).body["data"], json::object());
  EXPECT_EQ(loginEmail("o'brien\";--@example.org", nasty + "pw").status, 200);
}

TEST_F(AbuseTest, AThousandRapidLoginsToOneAccountStayWithinTheLimit) {
  ASSERT_EQ(registerUser("Wren", "wren@example.org", "secret1").status, 200);
  ASSERT_EQ(registerUser("Other", "other@example.org", "secret1").status, 200);
  std::atomic<int> refusedPassword = 0, limited = 0, other = 0, next = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      BackendClient mine(backend->port());
      // fetch_add hands out 0 to 999 once each, so exactly 1000 attempts are made however the
      // eight threads share them. A thread stops when it draws 1000 or more.
      while (next.fetch_add(1) < 1000) {
        auto a = mine.post("/v1/login/email", {{"email", "wren@example.org"}, {"password", "guess-wrong"}});
        (a.error() == 1001 ? refusedPassword : a.error() == 1004 ? limited : other)++;
      }
    });
  for (auto& t : threads) t.join();
  // The counts are exact on purpose: if checking the limit and counting the failure could
  // interleave between requests, an eleventh guess would reach the password check and this would
  // read 11.
  EXPECT_EQ(refusedPassword.load(), 10);
  EXPECT_EQ(limited.load(), 990);
  EXPECT_EQ(other.load(), 0);
  // The locked account stays locked even for its own password; others are untouched.
  EXPECT_EQ(loginEmail("wren@example.org", "secret1").error(), 1004);
  EXPECT_EQ(loginEmail("other@example.org", "secret1").status, 200);
}

// Five failures spread over five e-mails leave one failure on each, so only a count by address can
// refuse n9, which was not tried before, with 1004 instead of 1001.
TEST_F(AbuseTest, FailedLoginsFromOneAddressAreLimitedAcrossAccounts) {
  start({"--login-limit-address", "5"});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(loginEmail("n" + std::to_string(i) + "@example.org", "secret1").error(), 1001);
  EXPECT_EQ(loginEmail("n9@example.org", "secret1").error(), 1004);
}

TEST_F(AbuseTest, EveryAcknowledgedWriteSurvivesAKillDuringConcurrentWrites) {
  std::vector<std::string> tickets;
  for (int i = 0; i < 4; ++i)
    tickets.push_back(loginCustom("GUEST_HUNTER-writer-" + std::to_string(i) + "-000000").body["ticket"]);
  std::mutex mutex;
  std::set<std::pair<int, int>> acknowledged;  // (account, key)
  std::atomic<int> next = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 100; ++t)
    threads.emplace_back([&] {
      BackendClient mine(backend->port());
      int n = next.fetch_add(1);
      // Write 37, for example, goes to account 1 as key k9 with value v37, so no two writers share
      // a key.
      int account = n % 4, key = n / 4;
      auto a = mine.post("/v1/data/update", {{"data", {{"k" + std::to_string(key), "v" + std::to_string(n)}}}},
                         tickets[static_cast<std::size_t>(account)]);
      // Only confirmed writes are recorded. One cut off by the kill may or may not be stored, and
      // the test claims nothing about it.
      if (a.status == 200) {
        std::lock_guard lock(mutex);
        acknowledged.emplace(account, key);
      }
    });
  // Kill as soon as some writes are in, with others still on the way.
  for (int i = 0; i < 400; ++i) {
    {
      // The lock ends with this inner block, before the sleep, so writers can record in the
      // meantime. The loop gives up after 400 rounds of 5 ms, about two seconds.
      std::lock_guard lock(mutex);
      if (acknowledged.size() >= 20) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // SIGKILL can't be caught, so the service has no chance to flush anything on its way out: what
  // it confirmed must already be durable.
  backend->stop(SIGKILL);
  for (auto& t : threads) t.join();
  ASSERT_GE(acknowledged.size(), 20u);

  start();
  std::vector<json> stored;
  for (int i = 0; i < 4; ++i) {
    // The same custom id leads back to the same account, and a new login avoids relying on the
    // tickets from before the kill.
    auto again = loginCustom("GUEST_HUNTER-writer-" + std::to_string(i) + "-000000");
    stored.push_back(client->post("/v1/data/get", json::object(), again.body["ticket"]).body["data"]);
  }
  // Rebuilds the write number from its place: key 9 of account 1 gives 9 * 4 + 1 = 37, so v37 is
  // expected. A lost key reads as the empty fallback and fails the comparison.
  for (auto [account, key] : acknowledged)
    EXPECT_EQ(stored[static_cast<std::size_t>(account)].value("k" + std::to_string(key), ""),
              "v" + std::to_string(key * 4 + account));
}

TEST_F(AbuseTest, NoCredentialReachesTheLog) {
  const std::string device = "DEVICE_secret-of-the-phone-77aa";
  auto reg = registerUser("Wren", "wren@example.org", "my-password-9");
  ASSERT_EQ(client->post("/v1/link/custom", {{"customId", device}}, reg.body["ticket"]).status, 200);
  auto guest = loginCustom(device);
  loginEmail("wren@example.org", "wrong-password-8");
  auto text = backend->log();
  // Proves first that the log was captured and covers these requests; on an empty log the searches
  // below would pass without showing anything.
  EXPECT_NE(text.find("/v1/login/email"), std::string::npos) << text;
  for (const std::string& secret : {std::string("my-password-9"), std::string("wrong-password-8"), device,
                                    reg.body["ticket"].get<std::string>(), guest.body["ticket"].get<std::string>()})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace tf::test
