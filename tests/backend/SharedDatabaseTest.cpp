// Several service processes on one PostgreSQL database, as behind a load balancer: whatever
// one instance issues or writes, the others honour and see, and the login limits are counted
// once for all of them.
#include "tests/backend/BackendTest.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace tf::test {
namespace {

using nlohmann::json;

// Gives each test an empty database on the process's one PostgreSQL server and lets it start as
// many service processes on it as it needs. Each process has its own log, named after the
// instance, because BackendProcess reads the port from there. Unlike BackendTest it starts no
// service in SetUp, so a test controls when the first one meets the empty schema.
class SharedDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = freshTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string why;
    server = PostgresServer::shared(why);
    ASSERT_TRUE(server) << why;
    // Static because each test gets a new fixture object while the server, and the databases
    // already on it, live on.
    static int made = 0;
    database = "shared" + std::to_string(++made);
    address = server->createDatabase(database);
  }
  std::unique_ptr<BackendProcess> instance(const std::string& name, std::vector<std::string> extra = {}) {
    std::vector<std::string> a{"--db", address, "--listen", "127.0.0.1:0", "--argon2", "1:8192"};
    a.insert(a.end(), extra.begin(), extra.end());
    // The caller gets the process even when it did not come up; the failed expectation then shows
    // its log.
    auto p = std::make_unique<BackendProcess>(folder / (name + ".log"), a);
    EXPECT_TRUE(p->ok()) << p->log();
    return p;
  }

  std::filesystem::path folder;
  PostgresServer* server = nullptr;
  std::string database, address;
};

// Three instances race to set up one empty database. The row count and the count of distinct
// versions must both be 2: a step recorded twice would raise the first but not the second.
TEST_F(SharedDatabaseTest, InstancesStartingTogetherApplyEachSchemaStepOnce) {
  std::vector<std::unique_ptr<BackendProcess>> started(3);
  std::vector<std::thread> starting;
  // The vector already has its full size, so each thread fills a slot of its own and no lock is
  // needed; the results are read only after the joins.
  for (std::size_t i = 0; i < started.size(); ++i)
    starting.emplace_back([&, i] { started[i] = instance("start" + std::to_string(i)); });
  for (auto& t : starting) t.join();
  for (auto& p : started) ASSERT_TRUE(p && p->ok());
  EXPECT_EQ(server->query(database, "SELECT count(*) FROM schema_version"), "2");
  EXPECT_EQ(server->query(database, "SELECT count(DISTINCT version) FROM schema_version"), "2");
  // A database from a newer service is left alone.
  started.clear();
  // Version 99 is above the two steps known here and plays the part of a newer service's schema.
  server->query(database, "INSERT INTO schema_version (version) VALUES (99)");
  BackendProcess refused(folder / "refused.log", {"--db", address, "--listen", "127.0.0.1:0"});
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.log().find("newer than this service"), std::string::npos) << refused.log();
}

// One ticket, issued by a, is used through both instances. The second registration of the same
// email goes to b and must be refused with 1006, so b sees the account that a wrote.
TEST_F(SharedDatabaseTest, ATicketFromOneInstanceIsHonouredByTheOtherAndEveryWriteIsKept) {
  auto a = instance("a"), b = instance("b");
  BackendClient viaA(a->port()), viaB(b->port());
  auto registered = viaA.post("/v1/register", {{"displayName", "Wren"}, {"email", "wren@example.org"},
                                                {"password", "secret1"}});
  ASSERT_EQ(registered.status, 200) << registered.body;
  const std::string ticket = registered.body["ticket"];
  EXPECT_EQ(viaB.post("/v1/time", json::object(), ticket).status, 200);
  EXPECT_EQ(viaB.post("/v1/register", {{"displayName", "Other"}, {"email", "wren@example.org"},
                                       {"password", "secret1"}})
                .error(),
            1006);

  // Writes through both at once, each to a key of its own: every acknowledged one is there.
  std::atomic<int> next = 0;
  std::mutex mutex;
  std::set<std::string> acknowledged;
  std::vector<std::thread> writers;
  // Even writers go to a and odd ones to b, three on each, and each has a client of its own.
  for (int w = 0; w < 6; ++w)
    writers.emplace_back([&, w] {
      BackendClient mine(w % 2 ? b->port() : a->port());
      // The shared counter hands out 0 to 59 once each, so no two writers use the same key. A
      // writer stops at the first number from 60 up.
      for (int i; (i = next.fetch_add(1)) < 60;) {
        const std::string key = "k" + std::to_string(i);
        // Each update sends a single key, so an instance that wrote back a stale copy of the whole
        // data would lose keys written through the other.
        if (mine.post("/v1/data/update", {{"data", {{key, "v" + std::to_string(i)}}}}, ticket).status == 200) {
          std::lock_guard lock(mutex);
          acknowledged.insert(key);
        }
      }
    });
  for (auto& t : writers) t.join();
  EXPECT_EQ(acknowledged.size(), 60u);
  for (BackendClient* reader : {&viaA, &viaB}) {
    auto data = reader->post("/v1/data/get", json::object(), ticket);
    ASSERT_EQ(data.status, 200);
    // The expected value is rebuilt from the key: "k17" without its first letter gives "v17". A
    // lost key yields "" and fails.
    for (const std::string& key : acknowledged) EXPECT_EQ(data.body["data"].value(key, ""), "v" + key.substr(1));
  }
  // A login through one instance reads what the other wrote.
  auto login = viaB.post("/v1/login/email", {{"email", "wren@example.org"}, {"password", "secret1"}});
  ASSERT_EQ(login.status, 200);
  // Registration stored no data, so the sixty written keys are all there is.
  EXPECT_EQ(login.body["data"].size(), 60u);
}

// Both instances get the same limit of 6 for an account, and wrong guesses reach them at the same
// time. Counting per instance would let up to twelve through.
TEST_F(SharedDatabaseTest, TheLoginLimitsAreCountedOnceForEveryInstance) {
  auto a = instance("a", {"--login-limit-account", "6"}), b = instance("b", {"--login-limit-account", "6"});
  BackendClient viaA(a->port()), viaB(b->port());
  ASSERT_EQ(viaA.post("/v1/register", {{"displayName", "Wren"}, {"email", "wren@example.org"},
                                       {"password", "secret1"}})
                .status,
            200);
  // Four threads with ten guesses each make 40: six are judged and refused with 1001, the other 34
  // get 1004. Anything else, including no answer at all, whose error() is 0, lands in other.
  std::atomic<int> refused = 0, limited = 0, other = 0;
  std::vector<std::thread> guessers;
  for (int g = 0; g < 4; ++g)
    guessers.emplace_back([&, g] {
      BackendClient mine(g % 2 ? b->port() : a->port());
      for (int i = 0; i < 10; ++i) {
        auto r = mine.post("/v1/login/email", {{"email", "wren@example.org"}, {"password", "guess-wrong"}});
        (r.error() == 1001 ? refused : r.error() == 1004 ? limited : other)++;
      }
    });
  for (auto& t : guessers) t.join();
  EXPECT_EQ(refused.load(), 6);  // six in all, not six an instance
  EXPECT_EQ(limited.load(), 34);
  EXPECT_EQ(other.load(), 0);
  // Once the limit is reached even the right password gets 1004, on both instances, so the answer
  // does not reveal that it was right.
  EXPECT_EQ(viaA.post("/v1/login/email", {{"email", "wren@example.org"}, {"password", "secret1"}}).error(), 1004);
  EXPECT_EQ(viaB.post("/v1/login/email", {{"email", "wren@example.org"}, {"password", "secret1"}}).error(), 1004);
}

}  // namespace
}  // namespace tf::test
