// The whole-game bot with an account (--account) against the real backend process on
// 127.0.0.1, on two profile folders as two phones: the first registers through the login form,
// plays and saves to the account; the second, on an empty folder, logs in with the e-mail and
// finds the profile the first saved.
#include "game/data/PlayerData.h"
#include "game/data/ProfileFile.h"
#include "game/services/backendManager.h"
#include "tests/app/RunTrailfang.h"
#include "tests/backend/BackendClient.h"
#include "tests/backend/BackendProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tf::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEmail = "ranger.one@example.org";
constexpr const char* kPassword = "pine:needle7";  // a colon of its own: the password is all after the first

struct Phone {
  Outcome run;
  nlohmann::json dump;
  PlayerData saved;
  nlohmann::json file;  // the profile file as the save tool reads it
};

Phone play(const fs::path& folder, int seed, int seconds, int port) {
  fs::create_directories(folder);
  Phone p;
  const fs::path dump = folder / "dump.json";
  p.run =
      runTrailfang(TF_ASSET_DIR, "--headless --autoplay --seed " + std::to_string(seed) + " --max-seconds " +
                                     std::to_string(seconds) + " --profile-dir \"" + folder.string() + "\" --dump \"" +
                                     dump.string() + "\" --backend http://127.0.0.1:" + std::to_string(port) +
                                     " --account \"" + kEmail + ":" + kPassword + "\"");
  std::ifstream in(dump);
  if (in) p.dump = nlohmann::json::parse(in, nullptr, false);
  Engine engine;
  engine.slot<ProfileFile::Settings>().folder = folder;
  p.saved = ProfileFile::load(engine).value_or(PlayerData{});
  const Outcome o = runProgram(TRAILFANG_SAVE_BIN, "dump \"" + (folder / "playerData.dat").string() + "\"");
  if (o.status == 0) p.file = nlohmann::json::parse(o.output, nullptr, false);
  return p;
}

// Each of `steps` found in `trace`, each after the one before.
::testing::AssertionResult inOrder(const std::string& trace, const std::vector<std::string>& steps) {
  std::size_t from = 0;
  for (const auto& s : steps) {
    const std::size_t at = trace.find(s, from);
    if (at == std::string::npos) return ::testing::AssertionFailure() << "missing or out of order: " << s;
    from = at + s.size();
  }
  return ::testing::AssertionSuccess();
}

// What the account holds, read as another client would.
nlohmann::json accountData(BackendClient& client) {
  const Answer a = client.post("/v1/login/email", {{"email", kEmail}, {"password", kPassword}});
  return a.status == 200 ? a.body["data"] : nlohmann::json();
}

nlohmann::json cloudCoding(const PlayerData& profile) { return backendManager::preparePlayerdata(profile); }

TEST(BotWithAnAccount, RegistersAndPlaysOnOnePhoneThenLogsInOnAnEmptyOneToTheSameProfile) {
  const fs::path root = freshTempFolder("autoplay-account");
  BackendProcess backend(root / "backend.log", {"--db", (root / "backend.db").string(), "--listen", "127.0.0.1:0"});
  ASSERT_TRUE(backend.ok()) << backend.log();
  BackendClient client(backend.port());
  // The name the bot takes from its e-mail is somebody else's already.
  ASSERT_EQ(client
                .post("/v1/register",
                      {{"displayName", "ranger.one"}, {"email", "someone@example.org"}, {"password", "another1"}})
                .status,
            200);

  // Phone A: no such account, so the bot registers it under a variant of the name and plays.
  const Phone a = play(root / "phoneA", 1, 600, backend.port());
  ASSERT_EQ(a.run.status, 0) << a.run.output;
  ASSERT_TRUE(a.dump.is_object()) << a.run.output;
  EXPECT_EQ(a.dump["errorsLogged"], 0) << a.run.output;
  EXPECT_TRUE(
      inOrder(a.run.output, {"login: open the login form", "login: typing \"ranger.one@example.org\"",
                             "login: typing the password", "login: log in as ranger.one@example.org",
                             "login: no such account; registering it", "login: open the registration form",
                             "login: register \"ranger.one\"", "login: the name is taken; trying \"ranger.one2\"",
                             "login: register \"ranger.one2\"", "login: registered as \"ranger.one2\"", " begins\n"}))
      << a.run.output;
  EXPECT_EQ(a.run.output.find(kPassword), std::string::npos) << "the trace shows the password";
  EXPECT_EQ(a.run.output.find("needle7"), std::string::npos) << "the trace shows the password";
  int ended = 0;
  for (const auto& h : a.dump["hunts"]) ended += h["result"] == "won" || h["result"] == "failed";
  EXPECT_GE(ended, 1) << a.run.output;
  ASSERT_TRUE(a.file.is_object()) << a.run.output;
  EXPECT_EQ(a.file["playername"], "ranger.one2");
  // The phone logs in silently with a secret of its own, linked at registration.
  EXPECT_EQ(a.saved.customerId.value_or("").rfind("DEVICE_", 0), 0u) << a.saved.customerId.value_or("");
  // Quitting saved the profile to the account as well.
  const nlohmann::json stored = accountData(client);
  EXPECT_EQ(stored, cloudCoding(a.saved));

  // Phone B, an empty folder: the e-mail login finds the account and takes its profile.
  const Phone b = play(root / "phoneB", 2, 120, backend.port());
  ASSERT_EQ(b.run.status, 0) << b.run.output;
  ASSERT_TRUE(b.dump.is_object()) << b.run.output;
  EXPECT_EQ(b.dump["errorsLogged"], 0) << b.run.output;
  EXPECT_TRUE(inOrder(b.run.output, {"login: language 2", "login: typing \"ranger.one@example.org\"",
                                     "login: log in as ranger.one@example.org", "login: logged in as \"ranger.one2\""}))
      << b.run.output;
  EXPECT_EQ(b.run.output.find("registering"), std::string::npos) << b.run.output;
  ASSERT_TRUE(b.dump["login"].is_object()) << b.run.output;
  EXPECT_EQ(b.dump["login"]["how"], "logged in");
  EXPECT_EQ(b.dump["login"]["player"], "ranger.one2");
  // What B held on logging in is what A saved.
  EXPECT_EQ(b.dump["login"]["profile"], cloudCoding(a.saved));
  ASSERT_TRUE(b.file.is_object()) << b.run.output;
  EXPECT_EQ(b.file["playername"], a.file["playername"]);
  // Each phone has its own secret: A's identifier is no way into the account from B.
  EXPECT_EQ(b.saved.customerId.value_or("").rfind("DEVICE_", 0), 0u);
  EXPECT_NE(b.saved.customerId, a.saved.customerId);
  // B played on from there and saved to the account when it quit.
  EXPECT_EQ(accountData(client), cloudCoding(b.saved));
}

// The e-mail has an account whose password is another: the login is refused, so is the
// registration (the e-mail is taken), and the bot plays as a guest without touching the account.
TEST(BotWithAnAccount, WhoseEmailHasAnotherPasswordPlaysAsAGuest) {
  const fs::path root = freshTempFolder("autoplay-account-taken");
  BackendProcess backend(root / "backend.log", {"--db", (root / "backend.db").string(), "--listen", "127.0.0.1:0"});
  ASSERT_TRUE(backend.ok()) << backend.log();
  BackendClient client(backend.port());
  ASSERT_EQ(client.post("/v1/register", {{"displayName", "Owner"}, {"email", kEmail}, {"password", "another1"}}).status,
            200);

  const Phone p = play(root / "phone", 3, 240, backend.port());
  ASSERT_EQ(p.run.status, 0) << p.run.output;
  ASSERT_TRUE(p.dump.is_object()) << p.run.output;
  EXPECT_TRUE(inOrder(p.run.output, {"login: log in as ranger.one@example.org",
                                     "login: no such account; registering it", "login: register \"ranger.one\"",
                                     "login: the e-mail has an account, whose password is another; playing as a guest",
                                     "login: start as a guest", "login: playing as \"GUEST\""}))
      << p.run.output;
  EXPECT_TRUE(p.dump["login"].is_null());
  ASSERT_TRUE(p.file.is_object()) << p.run.output;
  EXPECT_EQ(p.file["playername"], "GUEST");
  const Answer owner = client.post("/v1/login/email", {{"email", kEmail}, {"password", "another1"}});
  ASSERT_EQ(owner.status, 200);
  EXPECT_EQ(owner.body["displayName"], "Owner");
  EXPECT_EQ(owner.body["data"], nlohmann::json::object());
}

}  // namespace
}  // namespace tf::test
