/*
 * Checks coroutines that components start and the engine resumes. A routine runs at once up to its
 * first wait, then continues in the frame or fixed step that satisfies it, until it returns, is
 * stopped or loses its owner. The helpers report through references to the test's locals, so those
 * must outlive the routines. Default frames last a sixtieth of a second, which is why waits in
 * seconds are checked as frame counts.
 */
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

struct Recorder : Component {
  std::vector<std::string> events;
  void fixedUpdate() override { events.push_back("fixedUpdate"); }
  void update() override { events.push_back("update"); }
};

Routine waitSeconds(Engine& e, double s, std::int64_t& endFrame) {
  co_await seconds(s);
  endFrame = e.time().frameCount();
}

// Never returns by itself, so its count shows exactly when something else ended it.
Routine countFrames(int& n) {
  for (;;) {
    co_await nextFrame();
    ++n;
  }
}

Routine fixedSteps(Recorder& r, int n) {
  for (int i = 0; i < n; ++i) {
    co_await nextFixedStep();
    r.events.push_back("fixedRoutine");
  }
}

Routine child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await nextFrame();
  log.push_back("child end");
}

Routine parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  // Awaiting another routine suspends this one until the inner one has returned.
  co_await child(log);
  log.push_back("parent end");
}

Routine thrower() {
  co_await nextFrame();
  throw std::runtime_error("broken");
}

}  // namespace

TEST(Routines, TwoSecondWaitEndsOnFrame120WithoutDrift) {
  Engine e;
  auto& c = e.scene().createGameObject("a").addComponent<Recorder>();
  std::int64_t end = -1;
  c.startRoutine(waitSeconds(e, 2.0, end));
  e.runFrames(119);
  EXPECT_EQ(end, -1);
  e.frame();
  EXPECT_EQ(end, 120);

  // Later waits keep landing on whole frames however long the game has run.
  e.runFrames(60 * 60 * 10);
  end = -1;
  const std::int64_t startFrame = e.time().frameCount();
  c.startRoutine(waitSeconds(e, 2.0, end));
  e.runFrames(120);
  EXPECT_EQ(end, startFrame + 120);
}

TEST(Routines, ScaledWaitsStopWhileTimeScaleIsZeroButFramesRun) {
  Engine e;
  auto& c = e.scene().createGameObject("a").addComponent<Recorder>();
  std::int64_t end = -1;
  int frames = 0;
  c.startRoutine(waitSeconds(e, 1.0, end));
  c.startRoutine(countFrames(frames));
  e.runFrames(30);
  e.time().setTimeScale(0);
  e.runFrames(300);
  EXPECT_EQ(end, -1);
  // Waiting for the next frame ignores the time scale: 30 normal frames and 300 paused ones make
  // 330.
  EXPECT_EQ(frames, 330);
  EXPECT_EQ(c.events.back(), "update");
  const std::int64_t fixedBefore = e.time().fixedStepCount();
  e.frame();
  EXPECT_EQ(e.time().fixedStepCount(), fixedBefore);  // no fixed steps while paused
  e.time().setTimeScale(1);
  e.runFrames(29);
  EXPECT_EQ(end, -1);
  e.frame();
  // The one-second wait needs 60 unpaused frames. It had 30 before the pause and gets 30 after the
  // 301 paused ones, so it ends on 30 + 301 + 30 = 361.
  EXPECT_EQ(end, 361);
}

TEST(Routines, FixedStepWaitResumesInsideTheFixedStepsOfTheFrame) {
  Engine e;
  auto& c = e.scene().createGameObject("a").addComponent<Recorder>();
  e.frame(0.0f);  // start() runs; no fixed step yet
  c.events.clear();
  c.startRoutine(fixedSteps(c, 2));
  e.frame(0.04f);  // two fixed steps of 0.02 s
  // The routine resumes after the component's fixedUpdate in each step, and both steps come before
  // the frame's update.
  const std::vector<std::string> expected{"fixedUpdate", "fixedRoutine", "fixedUpdate", "fixedRoutine", "update"};
  EXPECT_EQ(c.events, expected);
  c.events.clear();
  e.frame(0.04f);
  EXPECT_EQ(c.events, (std::vector<std::string>{"fixedUpdate", "fixedUpdate", "update"}));
}

TEST(Routines, StopAndTheOwnersEndEndThem) {
  Engine e;
  GameObject& go = e.scene().createGameObject("a");
  auto& c = go.addComponent<Recorder>();
  int a = 0, b = 0, d = 0;
  const RoutineHandle ha = c.startRoutine(countFrames(a));
  c.startRoutine(countFrames(b));
  e.runFrames(3);
  c.stopRoutine(ha);
  EXPECT_FALSE(e.routines().isRunning(ha));
  e.runFrames(3);
  // Stopped after three frames, this counter stays at 3 while the other, on the same component,
  // goes on to 6.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 6);

  go.setActive(false);  // a routine belongs to an active object
  e.runFrames(2);
  EXPECT_EQ(b, 6);
  go.setActive(true);
  EXPECT_TRUE(c.startRoutine(countFrames(d)).valid());
  e.runFrames(2);
  EXPECT_EQ(d, 2);
  e.scene().destroy(go);
  e.frame();
  e.runFrames(2);
  EXPECT_EQ(d, 3);  // ran in the frame of the destroy call, then ended with its owner
  EXPECT_EQ(e.routines().count(), 0u);
}

TEST(Routines, RefusedOnAnInactiveObject) {
  Engine e;
  GameObject& go = e.scene().createGameObject("a");
  auto& c = go.addComponent<Recorder>();
  go.setActive(false);
  int n = 0;
  // The refused start gives an invalid handle and does not throw, so callers that need the routine
  // must check it.
  EXPECT_FALSE(c.startRoutine(countFrames(n)).valid());
  EXPECT_EQ(e.routines().count(), 0u);
}

TEST(Routines, AwaitingARoutineRunsItFirstAndErrorsSurface) {
  Engine e;
  auto& c = e.scene().createGameObject("a").addComponent<Recorder>();
  std::vector<std::string> log;
  c.startRoutine(parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  e.frame();
  // The parent goes on in the same frame in which its child ends, with no extra frame between
  // them.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
  EXPECT_EQ(e.routines().count(), 0u);

  c.startRoutine(thrower());
  // An exception inside a routine leaves through the frame call that resumed it.
  EXPECT_THROW(e.frame(), std::runtime_error);
}

TEST(Routines, UntilChecksEachFrame) {
  Engine e;
  auto& c = e.scene().createGameObject("a").addComponent<Recorder>();
  bool flag = false, done = false;
  // The flags are passed as parameters, which the coroutine keeps for itself. Captures would live
  // in the temporary lambda, which is gone when the routine resumes.
  c.startRoutine([](bool& f, bool& d) -> Routine {
    co_await until([&f] { return f; });
    d = true;
  }(flag, done));
  e.runFrames(5);
  EXPECT_FALSE(done);
  flag = true;
  e.frame();
  EXPECT_TRUE(done);
}

}  // namespace tf
