// The game's save moments against the real service: a phone whose profile holds a linked
// device secret logs in silently at start and takes the server's time; pausing writes a
// registered player's profile to the account, and nothing for a guest.
#include "engine/log/LogCapture.h"
#include "game/services/backendManager.h"
#include "tests/backend/BackendTest.h"
#include "tests/backend/GameFrames.h"
#include "tests/game/hub/HubPhone.h"

namespace tf::test {
namespace {

using nlohmann::json;
using CloudSaveTest = BackendTest;

struct Phone {
  Phone(const std::string& name, int port, const std::string& customerId, const std::function<void(PlayerData&)>& more)
      : phone(name, [&](PlayerData& p) {
          p.customerId = customerId;
          if (more) more(p);
        }) {
    useService(phone.engine, port);
  }
  HubPhone phone;
};

TEST_F(CloudSaveTest, ARegisteredPhoneLogsInSilentlyTakesTheServerTimeAndSavesOnPause) {
  auto reg = registerUser("Wren", "wren@example.org", "secret1");
  const std::string device = "DEVICE_c0ffee00112233445566778899aabbcc";
  ASSERT_EQ(client->post("/v1/link/custom", {{"customId", device}}, reg.body["ticket"]).status, 200);

  Phone a("registered", backend->port(), device, [](PlayerData& p) {
    p.tutorialState = -3;
    p.materialOwned = std::map<int, int>{{327, 4242}, {5, 3}};
    p.map2AvaHunt = {0, 4};
  });
  ASSERT_TRUE(a.phone.boot());
  auto& engine = a.phone.engine;
  PlayerState* player = a.phone.player();
  // The phone's own clock is a fixed day in 2026; the service's is now.
  ASSERT_TRUE(waitFor(engine, [&] { return player->currentTime != DateTime::minValue(); }));
  EXPECT_LT(std::llabs(player->currentTime.ticks() - DateTime::systemUtcNow().ticks()), 60 * DateTime::kTicksPerSecond);

  log::LogCapture capture;
  engine.pause(true);
  ASSERT_TRUE(waitFor(engine, [&] { return capture.contains("Successfully updated user data"); }));
  auto stored = loginEmail("wren@example.org", "secret1").body["data"];
  EXPECT_EQ(stored, json(backendManager::preparePlayerdata(player->toData())));
  EXPECT_EQ(stored["material"], "5-3-327-4242-");
  EXPECT_EQ(stored["tutorialState"], "-3");
}

TEST_F(CloudSaveTest, AGuestPausingWritesNothingToTheService) {
  const std::string guest = "GUEST_HUNTER6b1f0c2e-5a7d-4c3b-9e8f-0a1b2c3d4e5f";
  Phone g("guest", backend->port(), guest, {});
  ASSERT_TRUE(g.phone.boot());
  auto& engine = g.phone.engine;
  PlayerState* player = g.phone.player();
  ASSERT_TRUE(waitFor(engine, [&] { return player->currentTime != DateTime::minValue(); }));
  log::LogCapture capture;
  engine.pause(true);
  engine.pause(false);
  engine.runFrames(30);
  auto again = loginCustom(guest);
  EXPECT_FALSE(again.body["newlyCreated"].get<bool>());  // the phone's silent login made it
  EXPECT_EQ(client->post("/v1/data/get", json::object(), again.body["ticket"]).body["data"], json::object());
  EXPECT_EQ(backend->log().find("/v1/data/update"), std::string::npos) << backend->log();
  EXPECT_FALSE(capture.containsPart("user data"));
}

}  // namespace
}  // namespace tf::test
