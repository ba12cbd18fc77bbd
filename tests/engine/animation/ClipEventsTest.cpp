#include "tests/engine/animation/AnimationTestKit.h"

namespace tf {
namespace {

using Calls = std::vector<std::string>;

class ClipEvents : public AnimatedObject {};

TEST_F(ClipEvents, StartMiddleAndEndFireOnceEachInTimeOrderOverOneFrame) {
  animate("Animations/Events");  // "Once": 0.3 s, events authored out of order at 0.3, 0, 0.15
  engine.frame(0.35f);
  EXPECT_EQ(calls(), (Calls{"mark 0", "mark 1", "mark 2"}));
  engine.runFrames(30);
  EXPECT_EQ(calls(), (Calls{"mark 0", "mark 1", "mark 2"}));  // a clip that ended stays quiet
  EXPECT_GT(animator->normalizedTime(), 1.0f);
}

TEST_F(ClipEvents, EachEventOnTheFrameThatReachesIt) {
  animate("Animations/Events");
  const std::vector<std::pair<float, Calls>> steps = {
      {0.0f, {"mark 0"}},                                           // entering the state is reaching time 0
      {0.1f, {"mark 0"}},           {0.05f, {"mark 0", "mark 1"}},  // lands exactly on 0.15
      {0.1f, {"mark 0", "mark 1"}}, {0.1f, {"mark 0", "mark 1", "mark 2"}},
  };
  for (const auto& [dt, expected] : steps) {
    engine.frame(dt);
    EXPECT_EQ(calls(), expected) << "after a frame of " << dt << " s, head at " << animator->normalizedTime();
  }
}

TEST_F(ClipEvents, ALoopFiresItsEventsAgainEveryLoop) {
  animate("Animations/Events").play("Tick");  // 0.1 s loop, one event at 0.05
  engine.frame(0.06f);
  EXPECT_EQ(calls().size(), 1u);
  engine.frame(0.1f);  // to 0.16: the second loop's event
  EXPECT_EQ(calls().size(), 2u);
  engine.frame(0.2f);  // to 0.36: one long frame wraps twice and passes two events
  EXPECT_EQ(calls().size(), 4u);
  engine.frame(0.02f);  // to 0.38: none
  EXPECT_EQ(calls().size(), 4u);
}

TEST_F(ClipEvents, AtTheWrapTheEndOfOneLoopComesBeforeTheStartOfTheNext) {
  animate("Animations/Events").play("Loop");  // 0.1 s loop: start at 0, mid at 0.05, end at 0.1
  engine.frame(0.25f);
  EXPECT_EQ(calls(), (Calls{"start", "mid", "end", "start", "mid", "end", "start", "mid"}));
  engine.frame(0.05f);  // lands on 0.3: the third loop's end and the fourth's start, once each
  EXPECT_EQ(calls(), (Calls{"start", "mid", "end", "start", "mid", "end", "start", "mid", "end", "start"}));
  engine.frame(0.01f);
  EXPECT_EQ(calls().size(), 10u);
}

TEST_F(ClipEvents, SixtyFramesASecondFireEveryLoopOnce) {
  animate("Animations/Events").play("Tick");
  engine.runFrames(60);  // one second of 0.1 s loops
  EXPECT_EQ(calls().size(), 10u);
}

TEST_F(ClipEvents, ACueThatDisablesTheAnimatorStopsTheRestOfTheFrame) {
  animate("Animations/Throw");  // mark 1 at 0.1, throwRb at 0.2 (disables the animator), mark 3 at 0.3
  engine.frame(0.5f);
  EXPECT_EQ(calls(), (Calls{"mark 1", "throw"}));
  engine.runFrames(5);
  EXPECT_EQ(calls(), (Calls{"mark 1", "throw"}));
  animator->setEnabled(true);  // the head waits where the cue stopped it, at 0.2
  engine.frame(0.15f);
  EXPECT_EQ(calls(), (Calls{"mark 1", "throw", "mark 3"}));
}

TEST_F(ClipEvents, AnObjectOnItsWayOutPlaysNoFurther) {
  animate("Animations/Throw").play("Break");  // DestroySelf at 0.1, mark 2 at 0.2
  const auto log = recorder->calls;
  Ref<GameObject> self(&animator->gameObject());
  engine.frame(0.5f);
  EXPECT_EQ(*log, (Calls{"destroy"}));
  EXPECT_FALSE(self);

  animate("Animations/Throw");                     // mark 1 at 0.1
  engine.scene().destroy(animator->gameObject());  // as an update would, before the animators run
  const auto second = recorder->calls;
  engine.frame(0.5f);
  EXPECT_TRUE(second->empty());
}

TEST_F(ClipEvents, SpeedsScaleTheHeadAndAStoppedClockFiresOnlyTheStart) {
  animate("Animations/Events");
  animator->setSpeed(0.5f);
  engine.frame(0.3f);  // head at 0.15
  EXPECT_EQ(calls(), (Calls{"mark 0", "mark 1"}));
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);

  animator->play("Once");
  engine.time().setTimeScale(0);
  engine.frame(0.3f);
  EXPECT_EQ(calls(), (Calls{"mark 0", "mark 1", "mark 0"}));
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
}

}  // namespace
}  // namespace tf
