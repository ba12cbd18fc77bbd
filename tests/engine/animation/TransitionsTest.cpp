#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/log/LogCapture.h"

namespace tf {
namespace {

using Calls = std::vector<std::string>;

class Transitions : public AnimatedObject {};

// Component that sets a parameter from its update, the way the game drives its animators.
struct Jumper : Component {
  bool jumpNow = false;
  void update() override {
    if (jumpNow) getComponent<Animator>()->setBool("Jump", true);
  }
};

TEST_F(Transitions, ABoolSetInUpdateSwitchesStateOnThatFrameBeforeTheOldClipMoves) {
  animate("Animations/Moves");  // Idle: 0.1 s loop, "idle" at 0, "idle-mid" at 0.05
  auto& jumper = animator->gameObject().addComponent<Jumper>();
  engine.frame(0.04f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  jumper.jumpNow = true;
  engine.frame(0.04f);  // would carry Idle past its 0.05 event
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_EQ(calls(), (Calls{"idle", "jump"}));
  EXPECT_NEAR(animator->normalizedTime(), 0.04f / 0.3f, 1e-5f);
}

TEST_F(Transitions, ExitTimeHandsTheRestOfTheFrameToTheNextState) {
  animate("Animations/Moves");
  animator->setBool("Jump", true);
  engine.frame(0.0f);
  ASSERT_EQ(animator->currentStateName(), "Jump");  // 0.3 s, exit at 1 into Land
  engine.frame(0.25f);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  engine.frame(0.08f);  // 0.05 into Jump's end: Land (0.2 s) starts and passes its 0.02 event
  EXPECT_EQ(animator->currentStateName(), "Land");
  EXPECT_NEAR(animator->normalizedTime(), 0.03f / 0.2f, 1e-5f);
  EXPECT_EQ(calls(), (Calls{"jump", "land", "landed"}));  // Idle never played: Jump was set before it began
}

TEST_F(Transitions, AnEndedClipLeavesWhenItsConditionComesTrueLater) {
  animate("Animations/Moves");
  animator->setBool("Jump", true);
  engine.frame(0.35f);  // through Jump into Land; Land leaves at its end only once Jump is false
  engine.frame(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Land");
  animator->setBool("Jump", false);
  engine.frame(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(Transitions, OnALoopAnExitTimeIsAMomentOfEveryLoop) {
  animate("Animations/Patrol");  // Walk: 0.1 s loop, "step" at 0.02; to Turn at 0.5 when Turn is set
  engine.frame(0.07f);
  animator->setBool("Turn", true);
  engine.frame(0.02f);  // past this loop's exit moment: wait for the next
  EXPECT_EQ(animator->currentStateName(), "Walk");
  engine.frame(0.08f);  // 0.09 → 0.17: the next loop's step, then its exit moment at 0.15
  EXPECT_EQ(animator->currentStateName(), "Turn");
  EXPECT_EQ(calls(), (Calls{"step", "step", "turn"}));
  EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
}

TEST_F(Transitions, IntAndFloatConditions) {
  struct Case {
    const char* set;
    float value;
    const char* state;
  };
  const Case cases[] = {
      {"Mode", 2, "Crouch"}, {"Mode", 6, "Fly"},     {"Mode", 5, "Idle"},  {"Mode", -1, "Swim"},
      {"Mode", 1, "Idle"},   {"Speed", 1.5f, "Run"}, {"Speed", 1, "Idle"}, {"Speed", 0.2f, "Idle"},
  };
  for (const Case& c : cases) {
    Engine e(animationFixtures());
    registerAnimationModule(e);
    GameObject& go = e.scene().createGameObject("Hero");
    go.addComponent<Recorder>();
    Animator& a = go.addComponent<Animator>();
    a.setController(e.assets().load<AnimatorController>("Animations/Moves"));
    if (std::string(c.set) == "Mode")
      a.setInteger("Mode", static_cast<int>(c.value));
    else
      a.setFloat("Speed", c.value);
    e.frame();
    EXPECT_EQ(a.currentStateName(), c.state) << c.set << " = " << c.value;
  }
}

TEST_F(Transitions, ATriggerIsUsedUpByItsTransitionAndAnyStateDoesNotRestartItsTarget) {
  animate("Animations/Moves");  // any state to Hurt on Hit; Hurt (0.2 s) back to Idle at its end
  engine.frame();
  animator->setTrigger("Hit");
  engine.frame(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Hurt");
  animator->setTrigger("Hit");  // again, while already hurt
  engine.frame(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Hurt");
  EXPECT_NEAR(animator->normalizedTime(), 0.55f, 1e-4f);  // not restarted
  engine.frame(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  engine.frame(0.01f);  // the second trigger is still up and takes its turn
  EXPECT_EQ(animator->currentStateName(), "Hurt");
  engine.frame(0.25f);
  engine.frame(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Idle");  // nothing left to use
}

TEST_F(Transitions, RebindRestoresDefaultsAndRestartsTheDefaultState) {
  animate("Animations/Moves");
  animator->setBool("Jump", true);
  animator->setInteger("Mode", 3);
  animator->setFloat("Speed", 4);
  engine.frame(0.2f);
  ASSERT_EQ(animator->currentStateName(), "Jump");
  recorder->calls->clear();

  animator->rebind();
  EXPECT_FALSE(animator->getBool("Jump"));
  EXPECT_EQ(animator->getInteger("Mode"), 0);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0.5f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
  engine.frame(0.01f);
  EXPECT_EQ(calls(), (Calls{"idle"}));  // the default state starts over, its first event included
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(Transitions, PlayEntersAStateFromItsStart) {
  animate("Animations/Moves");
  animator->play("Run");  // speed 2 on a 0.5 s clip
  engine.frame(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");  // Speed 0.5 < 1 sends Run back at once
  animator->setFloat("Speed", 3);
  animator->play("Run");
  engine.frame(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Run");
  EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-5f);
}

TEST_F(Transitions, UnknownParametersAndStatesAreLoggedAndIgnored) {
  animate("Animations/Moves");
  log::LogCapture logs;
  animator->setBool("Jmup", true);
  animator->setInteger("Jump", 1);  // a bool, not an int
  animator->play("Nowhere");
  EXPECT_FALSE(animator->getBool("Jump"));
  EXPECT_TRUE(logs.containsPart("no parameter \"Jmup\""));
  EXPECT_TRUE(logs.containsPart("parameter \"Jump\" is bool, used as int"));
  EXPECT_TRUE(logs.containsPart("no state \"Nowhere\""));
  engine.frame();
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

}  // namespace
}  // namespace tf
