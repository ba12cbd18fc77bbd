/*
 * Checks how a character controller turns move, roll and jump requests into velocity on its rigid
 * body. A small driver component calls the controller from the engine's own callbacks, so the
 * delta time in force is the one a game would see. The tests set the driver's inputs, run frames
 * and compare the body's velocity with the same arithmetic done by hand. The body and controller
 * settings come from a prefab, and the constants here must match that asset.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/character/CharacterController2D.h"
#include "engine/character/CharacterModule.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tf {
namespace {

// Frames of this length run one physics step each, which lets the tests count frames as steps.
constexpr float kStep = 0.02f;
constexpr float kMass = 2;  // the Hunter fixture's
constexpr float kJumpForce = 400, kRollForce = 30, kSmoothing = 0.05f;

EngineConfig fixtures() {
  EngineConfig c;
  c.assetRoot = std::string(TF_FIXTURE_DIR) + "/physics";
  c.seed = 1;
  c.frameTime = kStep;
  return c;
}

// Calls Move the way the player and monster behaviours do: every physics step, or every frame
// from an animation cue.
struct Driver : Component {
  float move = 0;
  bool roll = false, jump = false;
  // Repeats the call inside one callback, to show that several requests in the same step add up.
  int callsPerStep = 1;
  bool perFrame = false;
  void fixedUpdate() override {
    // One of the two callbacks drives and the other stays idle, so a frame never applies the input
    // from both.
    if (!perFrame) drive();
  }
  void update() override {
    if (perFrame) drive();
  }
  void drive() {
    for (int i = 0; i < callsPerStep; ++i) getComponent<CharacterController2D>()->Move(move, roll, jump);
  }
};

struct Hunter {
  Engine engine{fixtures()};
  GameObject* go = nullptr;
  CharacterController2D* controller = nullptr;
  Rigidbody2D* body = nullptr;
  Driver* driver = nullptr;

  // Both modules must be registered before the prefab is loaded, because building it needs their
  // component types. The raw pointers refer to objects owned by the engine's scene and live as
  // long as this fixture's engine.
  Hunter() {
    registerPhysicsModule(engine);
    registerCharacterModule(engine);
    go = &engine.assets().load<Prefab>("Prefabs/Hunter")->instantiate(engine.scene());
    controller = go->getComponent<CharacterController2D>();
    body = go->getComponent<Rigidbody2D>();
    driver = &go->addComponent<Driver>();
  }
};

TEST(CharacterController2D, FieldsComeFromTheAsset) {
  Hunter h;
  EXPECT_FLOAT_EQ(h.controller->m_JumpForce, kJumpForce);
  EXPECT_FLOAT_EQ(h.controller->m_RollForce, kRollForce);
  EXPECT_FLOAT_EQ(h.controller->m_MovementSmoothing, kSmoothing);
  EXPECT_TRUE(h.controller->m_FacingRight);
}

struct MoveCase {
  const char* name;
  float move;
  bool roll, jump, facingRight;
  Vec2 start;
  int calls = 1, steps = 1;
};

TEST(CharacterController2D, MoveSmoothsTowardTenTimesMoveAndAddsJumpAndRoll) {
  const MoveCase cases[] = {
      {"walks right", 1, false, false, true, {0, 3}},
      {"walks left, keeping its fall", -0.5f, false, false, true, {2, -1}},
      {"stops", 0, false, false, true, {6, 0}},
      {"jump", 0, false, true, true, {0, 0}},
      {"jump twice in one step", 0.3f, false, true, true, {1, 0}, 2},
      {"jump every step, grounded or not", 0, false, true, true, {0, 0}, 1, 3},
      {"roll facing right", 0, true, false, true, {0, 0}},
      {"roll facing left goes left whatever the move", 1, true, false, false, {0, 0}},
      {"roll and jump", -1, true, true, false, {3, 2}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Hunter h;
    // Sets the flag alone, without Flip, so the scale stays positive; the check after the loop
    // relies on that to show Move does not mirror the object.
    h.controller->m_FacingRight = c.facingRight;
    h.body->setVelocity(c.start);
    h.driver->move = c.move;
    h.driver->roll = c.roll;
    h.driver->jump = c.jump;
    h.driver->callsPerStep = c.calls;

    // The expectation, step by step: the smoothing step on x, the roll impulse on the mass at
    // once, the jump force on the mass over the step; nothing touches y otherwise.
    Vec2 v = c.start;
    // Carries the smoothing speed from call to call, as the controller must do itself. Resetting
    // it for each call would give other values from the second call on.
    float smoothing = 0;
    for (int s = 0; s < c.steps; ++s) {
      for (int i = 0; i < c.calls; ++i) {
        // Smoothing comes before the roll, so the impulse is added in full. For "walks right" the
        // speed goes from 3 toward 10 and reaches about 4.34 after one step.
        v.x = mathf::smoothDamp(v.x, c.move * 10, smoothing, kSmoothing, std::numeric_limits<float>::infinity(), kStep);
        // An impulse changes speed by force / mass at once: 30 / 2 gives 15 to the side faced,
        // whatever the sign of move.
        if (c.roll) v.x += (c.facingRight ? kRollForce : -kRollForce) / kMass;
        // A force acts over the step: 400 / 2 * 0.02 adds 4 per call. Two calls in one step give
        // 8, and three steps of one call give 12.
        if (c.jump) v.y += kJumpForce / kMass * kStep;
      }
      h.engine.frame(kStep);
      EXPECT_NEAR(h.body->velocity().x, v.x, 1e-4f) << "step " << s;
      EXPECT_NEAR(h.body->velocity().y, v.y, 1e-4f) << "step " << s;
    }
    EXPECT_EQ(h.controller->m_FacingRight, c.facingRight);  // Move never turns it
    EXPECT_GT(h.go->transform().localScale().x, 0);
  }
}

// The speed may not fall from one step to the next nor pass 7, which is ten times 0.7. A hundred
// steps are 2 seconds, forty times the smoothing time, ample for settling.
TEST(CharacterController2D, WalkingSettlesOnTenTimesMoveWithoutOvershooting) {
  Hunter h;
  h.driver->move = 0.7f;
  float last = 0;
  for (int i = 0; i < 100; ++i) {
    h.engine.frame(kStep);
    const float vx = h.body->velocity().x;
    ASSERT_GE(vx, last - 1e-6f) << "step " << i;
    ASSERT_LE(vx, 7 + 1e-4f) << "step " << i;
    last = vx;
  }
  EXPECT_NEAR(last, 7, 1e-3f);
  EXPECT_FLOAT_EQ(h.body->velocity().y, 0);
}

TEST(CharacterController2D, FromAFrameCallbackMoveSmoothsOverTheFrameTime) {
  Hunter h;
  h.driver->perFrame = true;
  h.driver->move = 1;
  h.engine.frame(0.01f);  // half a fixed step: no physics step runs in this frame
  float smoothing = 0;
  // Over 0.01 s the speed reaches about 0.62. Smoothing over the fixed step of 0.02 s would give
  // about 1.92, so the two cannot be confused.
  const float expected = mathf::smoothDamp(0, 10, smoothing, kSmoothing, std::numeric_limits<float>::infinity(), 0.01f);
  EXPECT_NEAR(h.body->velocity().x, expected, 1e-5f);
}

TEST(CharacterController2D, BeforeTheFirstFrameMoveLeavesTheWalkingSpeedAlone) {
  // No delta time yet: smoothing over zero time would give a NaN speed.
  Hunter h;
  h.body->setVelocity({3, 1});
  h.controller->Move(0.3f, false, false);
  EXPECT_EQ(h.body->velocity(), Vec2(3, 1));
  // The driver calls Move again here with a real delta time, so a NaN kept in the smoothing state
  // by the earlier call would show up now.
  h.engine.frame(kStep);
  EXPECT_TRUE(std::isfinite(h.body->velocity().x));
}

TEST(CharacterController2D, FlipTogglesFacingAndMirrorsTheHorizontalScale) {
  struct Case {
    bool facingRight;
    Vec3 scale;
  };
  // Uneven and already negative scales show that the sign of x is reversed, not set: -0.18 becomes
  // 0.18. Negation is exact in floating point, so two flips can be compared without a tolerance.
  for (const Case c :
       {Case{true, {1, 1, 1}}, Case{false, {-1, 1, 1}}, Case{true, {0.1f, 0.2f, 1}}, Case{false, {-0.18f, 0.18f, 2}}}) {
    SCOPED_TRACE(c.scale.x);
    Hunter h;
    h.controller->m_FacingRight = c.facingRight;
    h.go->transform().setLocalScale(c.scale);
    h.controller->Flip();
    EXPECT_EQ(h.controller->m_FacingRight, !c.facingRight);
    EXPECT_EQ(h.go->transform().localScale(), Vec3(-c.scale.x, c.scale.y, c.scale.z));
    h.controller->Flip();
    EXPECT_EQ(h.controller->m_FacingRight, c.facingRight);
    EXPECT_EQ(h.go->transform().localScale(), c.scale);
  }
}

TEST(CharacterController2D, RollAfterAFlipGoesTheNewWay) {
  Hunter h;
  h.engine.frame(kStep);
  h.controller->Flip();
  // From rest, a move of 0 leaves the speed at 0, so the roll alone gives -15.
  h.controller->Move(0, true, false);
  EXPECT_LT(h.body->velocity().x, -kRollForce / kMass + 1e-4f);
  EXPECT_FALSE(h.controller->m_FacingRight);
  EXPECT_LT(h.go->transform().localScale().x, 0);  // still the flipped scale, Move left it
}

TEST(CharacterController2D, WithoutABodyMoveIsALoggedErrorAndNothingElse) {
  Engine e(fixtures());
  registerCharacterModule(e);
  GameObject& go = e.scene().createGameObject("statue");
  auto& c = go.addComponent<CharacterController2D>();
  // Must exist before the call, so that it can collect the message. The call has to return
  // normally, even with roll and jump both requested.
  log::LogCapture capture;
  c.Move(1, true, true);
  EXPECT_TRUE(capture.containsPart("has no Rigidbody2D"));
}

}  // namespace
}  // namespace tf
