// Two game processes on this machine, `--lobby host` and `--lobby join`: the host puts its hunt
// into the lobby, the other finds and joins it through the discovery, both hunt it together,
// and each saves its own rewards.
#include "engine/net/UdpSocket.h"
#include "game/data/PlayerData.h"
#include "game/data/ProfileFile.h"
#include "tests/app/RunTrailfang.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

namespace tf::test {
namespace {

namespace fs = std::filesystem;

struct Side {
  fs::path profile;
  Outcome run;
  nlohmann::json dump;
  std::optional<PlayerData> saved;
  int moneyBefore = 0;
};

void play(Side& s, const std::string& role, std::uint16_t lobbyPort, int seed, int seconds) {
  const fs::path dump = s.profile / "dump.json";
  s.run = runTrailfang(TF_ASSET_DIR, "--headless --autoplay --lobby " + role + " --lobby-port " +
                                         std::to_string(lobbyPort) + " --seed " + std::to_string(seed) +
                                         " --max-seconds " + std::to_string(seconds) + " --profile-dir \"" +
                                         s.profile.string() + "\" --dump \"" + dump.string() + "\"");
  std::ifstream in(dump);
  if (in) s.dump = nlohmann::json::parse(in, nullptr, false);
  Engine engine;
  engine.slot<ProfileFile::Settings>().folder = s.profile;
  s.saved = ProfileFile::load(engine);
}

TEST(CoopBot, AHostAndAJoinerInTwoProcessesWinTheHuntTogetherAndEachSavesItsRewards) {
  net::UdpSocket probe;  // a discovery port nobody else's test uses
  ASSERT_TRUE(probe.open(net::Endpoint{0, 0}, {.broadcast = false, .reuseAddress = true}));
  const std::uint16_t port = probe.localPort();
  probe.close();
  Side host, joiner;
  host.profile = profileFolder("coop-bot-host", [](PlayerData& d) { d.map1AvaHunt = {1}; });
  joiner.profile = profileFolder("coop-bot-join", [](PlayerData& d) { d.playername = "Ada"; });
  for (Side* s : {&host, &joiner}) {
    Engine engine;
    engine.slot<ProfileFile::Settings>().folder = s->profile;
    s->moneyBefore = ProfileFile::load(engine)->materialOwned->at(327);
  }
  std::thread hosting([&] { play(host, "host", port, 1, 600); });
  std::thread joining([&] { play(joiner, "join", port, 2, 600); });
  hosting.join();
  joining.join();

  for (Side* s : {&host, &joiner}) {
    SCOPED_TRACE(s == &host ? "host" : "joiner");
    ASSERT_EQ(s->run.status, 0) << s->run.output;
    ASSERT_TRUE(s->dump.is_object()) << s->run.output;
    ASSERT_TRUE(s->saved);
    EXPECT_EQ(s->dump["errorsLogged"], 0) << s->run.output;
    ASSERT_FALSE(s->dump["hunts"].empty()) << s->run.output;
    const nlohmann::json& first = s->dump["hunts"][0];
    EXPECT_EQ(first["players"], 2) << s->run.output;
    EXPECT_EQ(first["result"], "won") << s->run.output;
    // The rewards of the win as the bot found them home (the shop may spend them afterwards),
    // and the dump agrees with the saved profile.
    EXPECT_GT(moneyHomeFromTheFirstHunt(s->run.output), s->moneyBefore) << s->run.output;
    EXPECT_EQ(s->dump["money"], s->saved->materialOwned->at(327));
  }
  EXPECT_NE(joiner.run.output.find("lobby: joining \"Ren's Lobby\""), std::string::npos) << joiner.run.output;
  // The same hunt on both, the host's choice.
  ASSERT_FALSE(host.dump["hunts"].empty());
  ASSERT_FALSE(joiner.dump["hunts"].empty());
  EXPECT_EQ(joiner.dump["hunts"][0]["map"], host.dump["hunts"][0]["map"]);
  EXPECT_EQ(joiner.dump["hunts"][0]["localIndex"], host.dump["hunts"][0]["localIndex"]);
}

}  // namespace
}  // namespace tf::test
