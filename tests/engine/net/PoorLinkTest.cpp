#include "tests/engine/net/NetPeer.h"

#include <gtest/gtest.h>

namespace tf::net::test {
namespace {

// 5 % loss and 100 ms delay each way: what the game sends reliably must still arrive, all of
// it and in order, within a bounded time.
TEST(PoorLink, CommandsAndStateArriveCompleteAndInOrder) {
  NetPeer host("host"), guest("guest");
  guest.manager->settings().simulator.lossPercent = 5;
  guest.manager->settings().simulator.delayMs = 100;
  guest.manager->settings().simulator.jitterMs = 10;
  guest.manager->settings().simulator.seed = 3;
  ASSERT_TRUE(host.manager->startHost());
  ASSERT_TRUE(guest.manager->startClient(host.uri()));
  ASSERT_TRUE(runUntil(
      {&host, &guest}, [&] { return guest.localPlayer() && guest.players().size() == 2; }, std::chrono::seconds(10)));
  TestPlayer& mine = *guest.localPlayer();
  TestPlayer& mineOnHost = *host.byId<TestPlayer>(mine.netId());
  TestPlayer& hostOnGuest = *guest.byId<TestPlayer>(host.localPlayer()->netId());

  // One command a frame from the guest, as the player synchronisation sends; a changing
  // replicated value from the host.
  constexpr int kFrames = 180;
  std::vector<int> seenOnGuest;
  for (int f = 1; f <= kFrames; ++f) {
    mine.cmdSync(f, 0, 1, 45.0f, -3.0f, Vec3{float(f), 1, 0}, f * 2, false);
    host.localPlayer()->number.set(f);
    host.engine.frame();
    guest.engine.frame();
    if (seenOnGuest.empty() || seenOnGuest.back() != hostOnGuest.number.get())
      seenOnGuest.push_back(hostOnGuest.number.get());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  host.localPlayer()->label.set("done");
  ASSERT_TRUE(runUntil(
      {&host, &guest},
      [&] {
        return mineOnHost.syncs.size() == kFrames && hostOnGuest.label.get() == "done" &&
               mine.counter.get() == kFrames * 2;
      },
      std::chrono::seconds(30)));

  std::vector<int> expected(kFrames);
  for (int f = 1; f <= kFrames; ++f) expected[f - 1] = f;
  EXPECT_EQ(mineOnHost.syncs, expected);                                // every command, in order
  EXPECT_EQ(hostOnGuest.number.get(), kFrames);                         // the last state
  EXPECT_TRUE(std::is_sorted(seenOnGuest.begin(), seenOnGuest.end()));  // never an older one after a newer
  EXPECT_EQ(mine.where.get(), Vec3(kFrames, 1, 0));  // the host replicated the guest's own commands back
  EXPECT_GT(guest.manager->transport().stats().simulatorDropped, 0u);
}

}  // namespace
}  // namespace tf::net::test
