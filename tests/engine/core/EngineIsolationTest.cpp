/*
 * Runs several engines in one process and checks that slots, time, random numbers and the clock
 * belong to each engine alone. Work done in one must leave the other's state as it was.
 */
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// A class's shared flags, as a game keeps them: one slot per running game.
struct Flags {
  bool isLoading = false;
  int counter = 0;
};

struct Counter : Component {
  // The slot is reached through the component's own engine, so two counters in one engine share a
  // total: two of them over three frames make 6.
  void update() override { ++engine().slot<Flags>().counter; }
};

}  // namespace

TEST(SeveralEngines, KeepTheirSlotsTimeAndRandomApart) {
  EngineConfig a, b;
  a.seed = 5;
  b.seed = 5;
  Engine host(a), client(b);
  host.scene().createGameObject("x").addComponent<Counter>();
  client.scene().createGameObject("x").addComponent<Counter>();
  client.scene().createGameObject("y").addComponent<Counter>();

  host.slot<Flags>().isLoading = true;
  host.runFrames(10);
  client.runFrames(3);
  host.time().setTimeScale(0.5f);

  EXPECT_TRUE(host.slot<Flags>().isLoading);
  EXPECT_FALSE(client.slot<Flags>().isLoading);
  EXPECT_EQ(host.slot<Flags>().counter, 10);
  EXPECT_EQ(client.slot<Flags>().counter, 6);
  EXPECT_EQ(host.time().frameCount(), 10);
  EXPECT_EQ(client.time().frameCount(), 3);
  EXPECT_FLOAT_EQ(client.time().timeScale(), 1);

  // Drawing from one source leaves the other's sequence where it was.
  for (int i = 0; i < 50; ++i) host.random().nextU32();
  // Both engines were seeded with 5, so the client's first draw must equal a fresh generator's
  // first draw, despite the host's fifty.
  Random fresh(5);
  EXPECT_EQ(client.random().nextU32(), fresh.nextU32());
}

TEST(SeveralEngines, InjectedClock) {
  EngineConfig c;
  c.clock = [] { return *DateTime::fromParts(2026, 12, 21, 10, 0, 0); };
  Engine e(c);
  EXPECT_EQ(e.utcNow().toString(), "12/21/2026 10:00:00");
  Engine real;
  EXPECT_GT(real.utcNow().year(), 2020);
}

}  // namespace tf
