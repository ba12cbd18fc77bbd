// The small-monster behaviour on the headless engine with real physics: the host's turn and
// attack decisions, the movement cues, and clients on 127.0.0.1 copying the two counters.
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterController2D.h"
#include "engine/character/CharacterModule.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Scene.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/MonsterComponents.h"
#include "game/monsters/SmallMonsterMovement.h"
#include "game/net/NetComponents.h"
#include "game/scene/GameComponents.h"
#include "tests/engine/net/WaitFor.h"

#include <gtest/gtest.h>

#include <string>

namespace tf::test {
namespace {

// Drives small monsters on a live engine frame by frame and checks what they decide, how their
// movement cues push the body, and how a client copies the host's counters. Each MonsterPeer is
// one engine with its own network manager; the Host fixture runs a single peer as host, while the
// last test joins two peers. Decisions are either forced through assignAttack or left to the
// engine's own steps. Results are read from the turn and attack counters, the animator's Turn and
// Attack words, and the body's velocity. The host is started before a monster is spawned.
struct MonsterPeer {
  Engine engine;
  net::NetworkManager* network = nullptr;

  static EngineConfig config(const std::string& name) {
    EngineConfig c;
    c.name = name;
    c.assetRoot = std::string(TF_FIXTURE_DIR) + "/maps";
    c.seed = 3;
    return c;
  }

  explicit MonsterPeer(const std::string& name) : engine(config(name)) {
    registerGameComponents(engine);
    network = &engine.scene().createGameObject("Network").addComponent<net::NetworkManager>();
    network->settings().address = "127.0.0.1";
    // Port 0 lets the system pick a free port, so two peers or parallel test runs do not collide.
    // uri() reads the port back from the transport, so call it after startHost().
    network->settings().port = 0;
    // Both peers register the prefab, the client too, because its copy of the monster is made from
    // the host's spawn and not by a local call.
    network->registerPrefab(engine.assets().load<Prefab>("Monsters/Small"));
  }

  std::string uri() const { return "enet://127.0.0.1:" + std::to_string(network->transport().port()); }

  SmallMonsterMovement& spawn(Vec3 at, bool facingRight = true) {
    GameObject& go = network->instantiate(*engine.assets().load<Prefab>("Monsters/Small"));
    go.transform().setPosition(at);
    auto& m = *go.getComponent<SmallMonsterMovement>();
    // Position and facing are settled before network->spawn(), so the monster does not turn up
    // elsewhere first and move afterwards.
    if (!facingRight) m.controller->Flip();
    network->spawn(go);
    engine.runFrames(1);
    return m;
  }
};

struct Host : ::testing::Test {
  MonsterPeer peer{"host"};
  Transform* target = nullptr;
  void SetUp() override {
    ASSERT_TRUE(peer.network->startHost());
    target = &peer.engine.scene().createGameObject("Hunter").transform();
  }
  bool word(SmallMonsterMovement& m, const char* name) { return m.getComponent<Animator>()->getBool(name); }
  // One turn/attack decision, as the next physics step after attackRate would make it.
  void decide(SmallMonsterMovement& m) {
    // Just past the rate, so the timer cannot hold the decision back. assignAttack() sets
    // attackTime to 0 again, which is why it must be raised before each call.
    m.attackTime = m.attackRate + 0.01f;
    m.assignAttack();
  }
};

struct FlipCase {
  bool facingRight;
  float targetX;
  bool turns;
};

TEST_F(Host, ATargetLevelInXCountsAsLeft) {
  // The monster stands at x 0. With the target also at 0, a right-facing monster turns and a
  // left-facing one stays, just as with the target at -1.
  const FlipCase cases[] = {{true, -1, true},   {true, 0, true},   {true, 1, false},
                            {false, -1, false}, {false, 0, false}, {false, 1, true}};
  for (const FlipCase& c : cases) {
    SmallMonsterMovement& m = peer.spawn({0, 0, 0}, c.facingRight);
    // The target is close enough to attack, so attacks are switched off to leave the turn as the
    // one thing decided.
    m.doesAttack = false;
    m.targetedPlayer = target;
    target->setPosition({c.targetX, 0, 0});
    decide(m);
    EXPECT_EQ(m.remoteStateTurn.get(), c.turns ? 1 : 0) << c.facingRight << " " << c.targetX;
    EXPECT_EQ(word(m, "Turn"), c.turns) << c.facingRight << " " << c.targetX;
    EXPECT_EQ(m.attackTime, 0.0f);
    // Every case gets a new monster whose counters start at 0; the extra frame lets the old one go
    // before the next is spawned.
    peer.engine.scene().destroy(m.gameObject());
    peer.engine.runFrames(1);
  }
}

TEST_F(Host, DecisionsComeEveryAttackRateWhileAliveAndAttacksOnlyInRange) {
  SmallMonsterMovement& m = peer.spawn({0, 0, 0});
  m.targetedPlayer = target;
  target->setPosition({3, 0, 0});  // ahead and in range (4)
  peer.engine.runFrames(45);       // three quarters of a second: one decision (every 0.5 s)
  EXPECT_EQ(m.remoteStateAttack.get(), 1);
  EXPECT_TRUE(word(m, "Attack"));
  EXPECT_EQ(m.remoteStateTurn.get(), 0);
  target->setPosition({6, 0, 0});  // out of range: no more attacks
  const int attacks = m.remoteStateAttack.get();
  // 120 frames are two seconds, room for about four decisions, so an unchanged counter is not just
  // a matter of timing.
  peer.engine.runFrames(120);
  EXPECT_EQ(m.remoteStateAttack.get(), attacks);
  m.MonsterMainState->remainHp.set(0);  // dead: no decisions at all
  // Behind the monster and 3 away, within the range of 4: a living one would ask for a turn here.
  target->setPosition({-3, 0, 0});
  peer.engine.runFrames(120);
  EXPECT_EQ(m.remoteStateTurn.get(), 0);
}

TEST_F(Host, WithoutAttacksItStillTurnsAndWithoutFlipItNeverTurns) {
  SmallMonsterMovement& a = peer.spawn({0, 0, 0});
  a.doesAttack = false;
  a.targetedPlayer = target;
  target->setPosition({-2, 0, 0});  // behind and in range
  for (int i = 0; i < 4; ++i) decide(a);
  EXPECT_EQ(a.remoteStateTurn.get(), 4);  // the animation never turned it, so it keeps asking
  EXPECT_EQ(a.remoteStateAttack.get(), 0);
  EXPECT_FALSE(word(a, "Attack"));

  SmallMonsterMovement& b = peer.spawn({0, 0, 0});
  b.flip = false;
  // The target is still at x -2 from the first half, so b has it behind and 2 away, and the
  // missing turns come from flip alone.
  b.targetedPlayer = target;
  for (int i = 0; i < 4; ++i) decide(b);
  EXPECT_EQ(b.remoteStateTurn.get(), 0);
  EXPECT_FALSE(word(b, "Turn"));
  EXPECT_EQ(b.remoteStateAttack.get(), 4);  // behind it, but near enough
}

TEST_F(Host, ASecondMovementCueWhileOneRunsIsIgnored) {
  SmallMonsterMovement& m = peer.spawn({0, 0, 0});
  auto* body = m.getComponent<Rigidbody2D>();
  m.moveRoutine(100);
  peer.engine.runFrames(2);
  // The first routine is still running. Had this cue replaced it, the velocity would swing to the
  // left instead of staying above 1.
  m.moveRoutine(-100);
  m.flyRoutine("0.3|5");
  peer.engine.runFrames(10);
  EXPECT_GT(body->velocity().x, 1.0f);
  m.Stop();
  EXPECT_FALSE(m.moving());
  m.moveRoutine(-100);  // once stopped, the next cue counts
  peer.engine.runFrames(10);
  EXPECT_LT(body->velocity().x, -1.0f);
  m.MonsterMainState->remainHp.set(0);  // and the routine ends with the monster's life
  // Stop() is not called this time; the routine has to notice the empty hit points by itself
  // within these frames.
  peer.engine.runFrames(3);
  EXPECT_FALSE(m.moving());
}

TEST_F(Host, JumpRateZeroActsEveryStepWithoutAHopSound) {
  SmallMonsterMovement& m = peer.spawn({0, 0, 0});
  auto* body = m.getComponent<Rigidbody2D>();
  AudioSource& voice = *m.MonsterMainState->sounds[0];
  m.moveRoutine(10);
  // Taken after one frame, once the routine has begun, so that the loop compares pushes with
  // pushes and not with the body at rest.
  peer.engine.runFrames(1);
  float last = body->velocity().y;
  for (int i = 0; i < 12; ++i) {
    peer.engine.frame(peer.engine.time().fixedDeltaTime());  // exactly one physics step
    const float vy = body->velocity().y;
    // Gravity alone would lower this speed, so a step without a push would fail here.
    EXPECT_GT(vy, last) << "step " << i;  // an upward push on every step
    last = vy;
  }
  EXPECT_FALSE(voice.clip());

  SmallMonsterMovement& h = peer.spawn({5, 0, 0});
  h.jumpRate = 0.25f;
  h.moveRoutine(10);
  int pushes = 0;
  float before = h.getComponent<Rigidbody2D>()->velocity().y;
  for (int i = 0; i < 50; ++i) {  // one second
    peer.engine.frame(peer.engine.time().fixedDeltaTime());
    const float vy = h.getComponent<Rigidbody2D>()->velocity().y;
    // A rise in vertical speed counts as a hop, since gravity lowers it between hops; the small
    // margin keeps rounding noise out of the count.
    pushes += vy > before + 1e-4f;
    before = vy;
  }
  // One second at a hop every 0.25 s gives about four; one either way allows for where the first
  // and last hops fall among the steps.
  EXPECT_GE(pushes, 3);
  EXPECT_LE(pushes, 5);
  EXPECT_TRUE(h.MonsterMainState->sounds[0]->clip());  // hops are heard
}

TEST_F(Host, TheCuesMakeTheProjectileAndClearTheWords) {
  SmallMonsterMovement& m = peer.spawn({2, 1, 0});
  m.targetedPlayer = target;
  target->setPosition({3, 1, 0});
  decide(m);
  ASSERT_TRUE(word(m, "Attack"));
  m.initiateBullet();
  // Looked up from the monster and compared in local coordinates: the projectile hangs under its
  // maker, so the offset holds wherever the monster stands.
  GameObject* spit = m.gameObject().find("Spit");
  ASSERT_NE(spit, nullptr);
  EXPECT_EQ(spit->transform().localPosition(), (Vec3{0.5f, 0.25f, 0}));
  m.finishMovement(0);
  EXPECT_FALSE(word(m, "Attack"));
  const bool right = m.controller->m_FacingRight;
  m.Flip();  // the turn animation's flip goes through the controller
  EXPECT_NE(m.controller->m_FacingRight, right);
  // Facing is shown by mirroring the x scale, so a monster that faced right ends with a negative
  // one.
  EXPECT_LT(m.transform().localScale().x, 0);
}

TEST(SmallMonsterClients, FollowTheHostsTurnAndAttackCounters) {
  MonsterPeer host("host"), client("client");
  ASSERT_TRUE(host.network->startHost());
  ASSERT_TRUE(client.network->startClient(host.uri()));
  // Both engines run in this one thread, so each wait has to advance them in turn; with either
  // left idle, the counters would not get across.
  auto frames = [&](const std::function<bool()>& done) {
    return net::test::waitFor(done, [&] {
      host.engine.frame();
      client.engine.frame();
    });
  };
  SmallMonsterMovement& h = host.spawn({0, 0, 0});
  ASSERT_TRUE(frames([&] { return !client.engine.scene().findObjectsOfType<SmallMonsterMovement>().empty(); }));
  // The host spawns a single monster, so the first one found on the client is its copy.
  SmallMonsterMovement& c = *client.engine.scene().findObjectsOfType<SmallMonsterMovement>().front();
  Transform& target = host.engine.scene().createGameObject("Hunter").transform();
  h.targetedPlayer = &target;
  target.setPosition({-2, 0, 0});  // behind and in range: a turn and an attack
  h.attackTime = h.attackRate + 0.01f;
  h.assignAttack();
  // Waits on the client's local counters, which show that it has acted on the change and not
  // merely received it; the words are read after that.
  ASSERT_TRUE(frames([&] { return c.localRemoteStateTurn == 1 && c.localRemoteStateAttack == 1; }));
  Animator& a = *c.getComponent<Animator>();
  EXPECT_TRUE(a.getBool("Turn"));
  EXPECT_TRUE(a.getBool("Attack"));
  EXPECT_FALSE(c.targetedPlayer);  // clients never hold a target
  // The animations clear the words; the next decision raises them again on the client.
  c.finishMovement(0);
  c.finishMovement(1);
  h.attackTime = h.attackRate + 0.01f;
  h.assignAttack();
  // The counters climb instead of switching on and off, so a repeat of the same decision is still
  // a visible change, from 1 to 2.
  ASSERT_TRUE(frames([&] { return c.localRemoteStateTurn == 2 && c.localRemoteStateAttack == 2; }));
  EXPECT_TRUE(a.getBool("Turn"));
  EXPECT_TRUE(a.getBool("Attack"));
  // A client's own copy decides nothing.
  c.attackTime = c.attackRate + 1;
  // The timer is well past the rate, so it is being a client that keeps the counter at 2, not a
  // call made too early.
  c.assignAttack();
  EXPECT_EQ(c.remoteStateTurn.get(), 2);
  client.network->stopClient();
  host.network->stopServer();
}

}  // namespace
}  // namespace tf::test
