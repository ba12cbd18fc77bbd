#pragma once
// A fresh backend on a fresh database for each test, with cheap password hashing so that
// tests that log in often stay quick; tests of the limits start their own. The database is a
// SQLite file, or with TF_BACKEND_STORE=postgresql a new database on this process's own
// PostgreSQL server: the same suite runs on both stores.
#include "tests/TempFolder.h"
#include "tests/backend/BackendClient.h"
#include "tests/backend/BackendProcess.h"
#include "tests/backend/PostgresServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tf::test {

class BackendTest : public ::testing::Test {
 protected:
  static bool onPostgres() {
    const char* store = std::getenv("TF_BACKEND_STORE");
    return store && std::string(store) == "postgresql";
  }
  // A new database on the process's PostgreSQL server; "" with a failure when there is none.
  static std::string newPostgresDatabase() {
    static int made = 0;
    std::string why;
    PostgresServer* server = PostgresServer::shared(why);
    if (!server) {
      ADD_FAILURE() << why;
      return {};
    }
    return server->createDatabase("accounts" + std::to_string(++made));
  }

  void SetUp() override {
    folder = freshTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    db = onPostgres() ? newPostgresDatabase() : (folder / "accounts.db").string();
    ASSERT_FALSE(db.empty());
    start();
  }

  std::vector<std::string> args(std::vector<std::string> extra = {}) const {
    std::vector<std::string> a{"--db",  db, "--listen", "127.0.0.1:0", "--argon2", "1:8192", "--login-limit-address",
                               "100000"};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }

  void start(std::vector<std::string> extra = {}) {
    client.reset();
    backend.reset();
    backend = std::make_unique<BackendProcess>(folder / "backend.log", args(std::move(extra)));
    ASSERT_TRUE(backend->ok()) << backend->log();
    client = std::make_unique<BackendClient>(backend->port());
  }

  Answer registerUser(const std::string& name, const std::string& email, const std::string& password) {
    return client->post("/v1/register", {{"displayName", name}, {"email", email}, {"password", password}});
  }
  Answer loginEmail(const std::string& email, const std::string& password) {
    return client->post("/v1/login/email", {{"email", email}, {"password", password}});
  }
  Answer loginCustom(const std::string& customId) { return client->post("/v1/login/custom", {{"customId", customId}}); }

  // Still serving: a new guest logs in.
  void expectServing() {
    auto a = loginCustom("GUEST_HUNTER" + std::to_string(++guests_) + "-still-serving-check");
    EXPECT_EQ(a.status, 200) << a.body;
  }

  std::filesystem::path folder;
  std::string db;  // the file, or the postgresql:// address
  std::unique_ptr<BackendProcess> backend;
  std::unique_ptr<BackendClient> client;

 private:
  int guests_ = 0;
};

}  // namespace tf::test
