#pragma once
// A fresh backend on a fresh SQLite file for each test, with cheap password hashing so that
// tests that log in often stay quick; tests of the limits start their own.
#include "tests/TempFolder.h"
#include "tests/backend/BackendClient.h"
#include "tests/backend/BackendProcess.h"

#include <gtest/gtest.h>

#include <memory>

namespace tf::test {

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = freshTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    start();
  }

  std::vector<std::string> args(std::vector<std::string> extra = {}) const {
    std::vector<std::string> a{"--db",   (folder / "accounts.db").string(), "--listen", "127.0.0.1:0", "--argon2",
                               "1:8192", "--login-limit-address",           "100000"};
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
  std::unique_ptr<BackendProcess> backend;
  std::unique_ptr<BackendClient> client;

 private:
  int guests_ = 0;
};

}  // namespace tf::test
