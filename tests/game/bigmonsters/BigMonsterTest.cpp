// The big-monster behaviour on the real Thornhide in a hunt on the headless engine: the state
// check's tables, cool-downs, shake buffer, shots, charges, flight, rage, fatigue and stun,
// target choice, and a client on 127.0.0.1 copying the host.
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "engine/log/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/BigMonsterAttacker.h"
#include "game/monsters/RageLook.h"
#include "game/monsters/ThrowrableObject.h"
#include "game/monsters/moveForwardBullet.h"
#include "tests/game/LargeMonsterPhone.h"
#include "tests/game/MonsterCoopReplay.h"
#include "tests/game/PhonePair.h"
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace tf::test {
namespace {

constexpr const char* kThornhide = "Monsters/Big/Thornhide";

// Pins the shared large-monster phone to BigMonsterAttacker. The defaults suit the single-phone
// tests (Thornhide, ground at 0), while the co-op cases pass their own prefab, seed and ground
// height.
struct BigPhone : LargeMonsterPhone<BigMonsterAttacker> {
  explicit BigPhone(const std::string& name, std::uint64_t seed = 7, std::string prefab = kThornhide,
                    float groundTop = 0)
      : LargeMonsterPhone(name, seed, std::move(prefab), groundTop) {}
  BigMonsterAttacker& spawnBig(float x, bool facingRight = false) { return spawnMonster(x, facingRight); }
};

// The order is the slot order: index k here is the same attack as canAttack[k] and
// attackChances[k], so RemoteChargeAttack1 belongs to slot 3. Reordering the list would make
// decide() report the wrong slot.
std::array<net::Replicated<int>*, 5> attackCounters(BigMonsterAttacker& m) {
  return {&m.RemoteWeakAttack, &m.RemoteNormalAttack1, &m.RemoteNormalAttack2, &m.RemoteChargeAttack1,
          &m.RemoteChargeAttack2};
}

bool word(BigMonsterAttacker& m, const char* w) { return m.getComponent<Animator>()->getBool(w); }

// Boots a fresh phone for each test, so gauges and counters start clean. The target is a bare
// scene object, not a hunter: it stands where place() puts it and the scene owns it.
struct BigHunt : ::testing::Test {
  BigPhone phone{"big"};
  Transform* target = nullptr;

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.hunt(-6);
    target = &phone.engine.scene().createGameObject("Target").transform();
  }
  void frames(int n) { phone.engine.runFrames(n); }
  // Counts 60 frames to the second and rounds up, so a wait is not cut short: 0.01 s still runs
  // one frame.
  void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60))); }

  void place(BigMonsterAttacker& m, float distance, bool ahead = true) { placeTarget(m, *target, distance, ahead); }
  // Makes one state check and gives the slot of the attack it used, or -1 when it used none.
  int decide(BigMonsterAttacker& m) { return decideOnce(m, attackCounters(m)); }
};

// ---- the state check ----

TEST_F(BigHunt, RageSwitchesTheTableAndARageChanceOfZeroIsNeverDrawn) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;  // only the checks this test makes
  struct Case {
    float distance;
    bool rage;
    std::set<int> used, unused;
  };
  // At 10 the candidates are the volley (2) and both charges (3, 4); the frenzy charge (4) has
  // chance 0 calm and the volley 0 in rage. At 2 the swipe (0) and slam (1) are near enough.
  const Case cases[] = {{10, false, {2, 3}, {0, 1, 4}}, {10, true, {3, 4}, {0, 1, 2}}, {2, false, {0, 1}, {2, 3, 4}}};
  for (const Case& c : cases) {
    m.inRage = c.rage;
    place(m, c.distance);
    // Shifted by one so that "no attack" has a place: a result of -1 counts in uses[0] and slot k
    // in uses[k + 1].
    std::array<int, 6> uses{};
    for (int i = 0; i < 400; ++i) uses[static_cast<std::size_t>(decide(m) + 1)] += 1;
    // More than 20 of 400 is only 5 percent, so the slots may be drawn unevenly without failing
    // the test. An unused slot must stay at exactly 0, since one draw would already break the
    // rule.
    for (int k : c.used) EXPECT_GT(uses[k + 1], 20) << c.distance << " rage " << c.rage << " slot " << k;
    for (int k : c.unused) EXPECT_EQ(uses[k + 1], 0) << c.distance << " rage " << c.rage << " slot " << k;
  }
}

TEST_F(BigHunt, FacingAwayItNeverAttacksAndWithoutAnAttackItMovesOrRuns) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  place(m, 2, false);  // behind it, in reach of the swipe
  for (int i = 0; i < 100; ++i) EXPECT_EQ(decide(m), -1);
  EXPECT_EQ(m.RemoteMove.get(), 100);  // a move every time, and a turn asked for
  EXPECT_EQ(m.RemoteTurn.get(), 100);
  EXPECT_TRUE(word(m, "Turn"));

  struct Case {
    bool moveReady;
    float gauge;
    int moves, runs;
  };
  // A ready move wins even though the gauge would pay for a run; with the move resting, a gauge of
  // 2 gives the run; at 0.5 the gauge is too low and the monster does neither.
  const Case cases[] = {{true, 2, 1, 0}, {false, 2, 0, 1}, {false, 0.5f, 0, 0}};
  place(m, 40);  // ahead, out of every attack's reach
  for (const Case& c : cases) {
    // The counters are running totals and already hold the 100 moves from above, so each case is
    // judged by the difference.
    const int moves = m.RemoteMove.get(), runs = m.RemoteRun.get();
    // Makes all five movements ready again, so that nothing left over from the case before decides
    // this one; then only the move's own flag follows the case.
    m.canPerformMovment.assign(5, true);
    m.canPerformMovment[MonsterBehaviour::kMove] = c.moveReady;
    m.runGudge = c.gauge;
    // Puts the timer just past the check interval, so the check made by hand below is due without
    // running a frame.
    m.time2 = m.statecheckRate + 0.01f;
    m.checkPlayerPosition();
    m.enemyStateDetermine();
    EXPECT_EQ(m.RemoteMove.get() - moves, c.moves) << c.moveReady << " " << c.gauge;
    EXPECT_EQ(m.RemoteRun.get() - runs, c.runs) << c.moveReady << " " << c.gauge;
  }
}

TEST_F(BigHunt, AnAttackWhoseAnimationNeverRestartsItIsUsedOnce) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  place(m, 2);
  Animator& a = *m.getComponent<Animator>();
  a.setEnabled(false);  // no clip plays, so none calls restartAttackFlag (nor walks it off)
  // At distance 2 only the swipe and the slam reach. Each is used once and its flag then stays
  // false, because the clip that would give it back does not play, however long the wait.
  seconds(30);
  EXPECT_EQ(m.RemoteWeakAttack.get(), 1);
  EXPECT_EQ(m.RemoteNormalAttack1.get(), 1);
  EXPECT_FALSE(m.canAttack[0]);
  EXPECT_FALSE(m.canAttack[1]);
  a.setEnabled(true);  // the animations play: each attack restarts itself after its rest
  seconds(30);
  // The counters still hold the two uses from the first half, so a total above 3 takes at least
  // two more attacks.
  EXPECT_GT(m.RemoteWeakAttack.get() + m.RemoteNormalAttack1.get(), 3);
}

// ---- arrows, shots, charges, flight ----

TEST_F(BigHunt, ASecondShakeInsideTheBufferDropsTheArrowsWithoutTheAnimation) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  // With every chance at zero no attack is drawn, so none can get in the way of the shake while
  // the frames run.
  m.attackChances.assign(5, 0.0f);
  place(m, 40);
  targetHitZone& head = *m.state->hitZones[0];
  // Arrows on a single hit zone are enough to reach the limit, and one zone makes it easy to see
  // when they have dropped.
  auto stick = [&](int n) { phone.stickArrows(head, n); };
  stick(m.maxArrowOnBody);
  frames(5);
  EXPECT_EQ(m.RemoteShake.get(), 0);  // as many as the limit: no shake
  stick(1);
  frames(1);
  EXPECT_TRUE(word(m, "Shake"));
  EXPECT_TRUE(m.inshake);
  EXPECT_EQ(head.arrows.size(), static_cast<std::size_t>(m.maxArrowOnBody + 1));  // they fall when it ends
  seconds(m.shakeDuration + 0.1f);
  EXPECT_FALSE(word(m, "Shake"));
  EXPECT_TRUE(head.arrows.empty());
  EXPECT_FALSE(m.ableTonaimateShake);
  // One over the limit again, the same load that started the animation before. Inside the buffer
  // the arrows still have to go, but the monster does not stop for them.
  stick(m.maxArrowOnBody + 1);
  frames(1);
  EXPECT_TRUE(head.arrows.empty());  // at once
  EXPECT_FALSE(word(m, "Shake"));
  EXPECT_FALSE(m.inshake);
  seconds(m.shakeBuffer);
  EXPECT_TRUE(m.ableTonaimateShake);
  // The load that fell silently inside the buffer must bring the animation back once the buffer
  // has run out.
  stick(m.maxArrowOnBody + 1);
  frames(1);
  EXPECT_TRUE(word(m, "Shake"));
}

// The string is cut at the bars: the first piece picks the shot, and a second and third give the
// force. So "2|300|250" throws shot 2 with a force of (300, 250), while "2" alone leaves the force
// untouched.
TEST_F(BigHunt, GenericShootMakesTheShotAndSetsOnlyWhatItIsGiven) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  auto thrown = [&] { return phone.engine.scene().findObjectsOfType<ThrowrableObject>(); };
  m.genericShoot("2");  // the thorn, with one piece: its force stays as the template has it
  ASSERT_EQ(thrown().size(), 1u);
  EXPECT_EQ(thrown()[0]->initialForce, (Vec2{0, 0}));
  m.genericShoot("2|300|250");
  ASSERT_EQ(thrown().size(), 2u);
  // The search promises no order between the two thorns, so either may be the one with the force.
  EXPECT_TRUE(thrown()[0]->initialForce == (Vec2{300, 250}) || thrown()[1]->initialForce == (Vec2{300, 250}));
  m.genericShoot("1");  // the slam's wave runs the way the monster faces
  const auto waves = phone.engine.scene().findObjectsOfType<moveForwardBullet>();
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0]->direction, m.controller->m_FacingRight);
  const float x0 = waves[0]->transform().position().x;
  frames(30);
  EXPECT_LT(waves[0]->transform().position().x, x0 - 1);  // facing left: it travels left
  log::LogCapture capture;
  // An unknown slot, a word, an empty string and a force with only one half: each logs one entry,
  // four in all, and the count of thorns stays at two.
  for (const char* bad : {"9", "x", "", "2|300"}) m.genericShoot(bad);
  EXPECT_EQ(capture.entries().size(), 4u);
  EXPECT_EQ(thrown().size(), 2u);
}

TEST_F(BigHunt, AChargeRunsForItsLoopsAndThenRestsBeforeItComesBack) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  // Chance of one: the charge with amount 1 ends on its second call.
  m.startMovement(5);
  // Marks the charge as used, so that its return after the rest can be seen.
  m.canAttack[3] = false;
  m.continuousCharge(1);
  EXPECT_TRUE(m.inCharge);
  EXPECT_TRUE(word(m, "ChargeAttack1"));
  m.continuousCharge(1);
  EXPECT_FALSE(m.inCharge);
  EXPECT_EQ(m.chargeRemain, 0);
  EXPECT_FALSE(word(m, "ChargeAttack1"));
  // This charge rests for bufferDurations[6]. Half a second before that it is still out, and one
  // second later, half a second past the rest, it is back.
  seconds(m.bufferDurations[6] - 0.5f);
  EXPECT_FALSE(m.canAttack[3]);
  seconds(1);
  EXPECT_TRUE(m.canAttack[3]);

  // The animation's own charge: wind-up, then three further loops of 0.5 s after the first.
  const float x0 = m.transform().position().x;
  // Measured on the engine's own clock, so the result does not depend on how fast the test machine
  // runs.
  const double t0 = phone.engine.time().frameTime();
  m.startMovement(5);
  m.canAttack[3] = false;
  // Stops on the frame the word falls; 600 frames, ten seconds, is only the limit for a charge
  // that does not end.
  ASSERT_TRUE(phone.engine.runUntil([&] { return !word(m, "ChargeAttack1"); }, 600));
  const double took = phone.engine.time().frameTime() - t0;
  // 0.8 s of wind-up and three loops of 0.5 s make 2.3 s, with 0.1 s of slack for whole frames.
  EXPECT_NEAR(took, 0.8 + 3 * 0.5, 0.1);
  EXPECT_LT(m.transform().position().x, x0 - 5);  // charged left, the way it faces
  seconds(1);
  EXPECT_FALSE(m.moving());  // the skid ends with Stop
}

TEST_F(BigHunt, FlightWithoutTakeOffCruisesAtOnceAndStopEndsIt) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  // Thornhide is a walker, so the test turns it into a flyer by hand.
  m.flyingMonster = true;
  // The second piece is the take-off time in seconds: 0 raises "Flying" within this call, while
  // the 0.5 used further down holds it back.
  m.startFlying("30|0|2");
  EXPECT_TRUE(word(m, "Flying"));
  const float x0 = m.transform().position().x;
  seconds(1);
  EXPECT_LT(m.transform().position().x, x0 - 1);
  m.Stop();
  EXPECT_FALSE(word(m, "Flying"));
  EXPECT_FALSE(m.moving());
  seconds(1);  // at a standstill

  m.startFlying("30|0.5|2");  // a take-off first: no cruise and no "Flying" until it is over
  const float x1 = m.transform().position().x;
  // 0.3 s is still inside the take-off of 0.5 s; the 0.4 s that follow bring it to 0.7 s, past its
  // end.
  seconds(0.3f);
  EXPECT_FALSE(word(m, "Flying"));
  EXPECT_NEAR(m.transform().position().x, x1, 0.3f);
  seconds(0.4f);
  EXPECT_TRUE(word(m, "Flying"));
  m.setFlyingSpeed(0);
  // Ending the flying run empties the run gauge and makes the run ready again, so the next run has
  // to be earned from zero.
  m.stopFlyingRUn();
  EXPECT_EQ(m.runGudge, 0);
  EXPECT_TRUE(m.canPerformMovment[MonsterBehaviour::kRun]);
  // The argument works opposite to the word: true clears "Fly" and false sets it.
  m.manulToggleFlying(true);
  EXPECT_FALSE(word(m, "Fly"));
  m.manulToggleFlying(false);
  EXPECT_TRUE(word(m, "Fly"));
}

// The side follows the facing, so the monster always ends up looking at the target: facing left it
// lands at target x + 3, facing right at x - 3. Only x changes, which is why y is compared
// exactly.
TEST_F(BigHunt, TeleportLandsBesideTheTargetOnTheSideItFaces) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  place(m, 20);
  const float y = m.transform().position().y;
  m.teleportToX(3);  // facing left: to the target's right
  EXPECT_NEAR(m.transform().position().x, target->position().x + 3, 1e-4f);
  EXPECT_EQ(m.transform().position().y, y);
  m.Flip();
  m.teleportToX(3);
  EXPECT_NEAR(m.transform().position().x, target->position().x - 3, 1e-4f);
}

// ---- vitals: fatigue, stun, flinch, rage ----

TEST_F(BigHunt, TiredBeforeStunnedWhenBothComeInOneStep) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  // Both gauges are due in the same step, yet one call acts on one of them. Tiredness goes first
  // and spends only its own gauge, so the stun is put off to the next call and not lost.
  m.fatigue = m.fatiqueLimit + 1;
  m.state->stunLmit = m.state->stunTriggerLimit;
  m.checkFatiqueLevel();
  EXPECT_EQ(m.RemoteTired.get(), 1);
  EXPECT_EQ(m.RemoteStun.get(), 0);
  EXPECT_EQ(m.fatigue, 0);
  EXPECT_TRUE(word(m, "Tired"));
  m.checkFatiqueLevel();  // the gauge stayed full
  EXPECT_EQ(m.RemoteStun.get(), 1);
  EXPECT_EQ(m.state->stunLmit, 0);
  EXPECT_TRUE(m.stunEffect->activeSelf());
  // Long enough for both the stun and the tiredness to run out, so the effect object and the word
  // must be off again.
  seconds(5.2f);
  EXPECT_FALSE(m.stunEffect->activeSelf());
  EXPECT_FALSE(word(m, "Tired"));
}

TEST_F(BigHunt, DamageOnEveryStepFlinchesAtTheFlinchRateAndFillsTheGauges) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  constexpr int kSteps = 4000;
  // Starts the comparison from the present health, so the first step sees a loss of 0.5 like all
  // the others.
  m.previousHp = m.state->remainHp.get();
  for (int i = 0; i < kSteps; ++i) {
    m.state->remainHp.set(m.state->remainHp.get() - 0.5f);
    m.checkFlinch();
  }
  // Each step with a loss makes its own draw, so about kSteps times the chance should flinch. The
  // draws are random, hence the margin of a quarter either way.
  const float expected = kSteps * m.flinchChance;
  EXPECT_GT(m.RemoteFlinch.get(), expected * 0.75f);
  EXPECT_LT(m.RemoteFlinch.get(), expected * 1.25f);
  // A step with a loss adds the whole increase, though only 0.5 health went. No frames run in the
  // loop, so nothing spends the gauges and the sums can be compared directly.
  EXPECT_NEAR(m.rageGaudge, kSteps * m.rageIncrease, 0.01f);
  EXPECT_NEAR(m.runGudge, kSteps * m.runIncrease[2], 0.01f);
  m.checkFlinch();  // no loss since the last step: nothing
  EXPECT_NEAR(m.rageGaudge, kSteps * m.rageIncrease, 0.01f);
}

TEST_F(BigHunt, RageIsTimedAndShows) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  // Out of reach of every attack, so the rage is watched without one starting. autoStub stays off,
  // because the rage has to start and end in the monster's own frames.
  place(m, 40);
  auto& look = *m.getComponent<RageLook>();
  SpriteRenderer& body = *m.gameObject().find("Picture/Body")->getComponent<SpriteRenderer>();
  // Taken before the rage, so the test holds whatever colour the prefab gives the body.
  const Color calm = body.color();
  // Just over a full gauge of 1. Starting the rage empties it, so the next one has to be filled
  // anew.
  m.rageGaudge = 1.01f;
  frames(2);
  EXPECT_EQ(m.remoteRage.get(), 1);
  EXPECT_TRUE(m.inRage);
  EXPECT_EQ(m.rageGaudge, 0);
  EXPECT_TRUE(look.showing());
  EXPECT_NE(body.color(), calm);
  seconds(m.rageDuration + 0.2f);
  EXPECT_FALSE(m.inRage);
  EXPECT_FALSE(look.showing());
  EXPECT_EQ(body.color(), calm);
}

TEST_F(BigHunt, AutoStubDoesNothingButStillDies) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  // A target behind calls for a turn, and the fatigue and the full poison gauge are set as well,
  // so the zeros below show actions held back and not a monster with nothing to do.
  place(m, 2, false);
  m.fatigue = 5;
  m.state->posionlmit = m.state->posionTriggerLimit;
  m.state->currrentPosionDamage = 10;
  const float hp = m.state->remainHp.get();
  seconds(4);
  EXPECT_EQ(m.RemoteTurn.get() + m.RemoteTired.get() + m.RemoteMove.get(), 0);
  for (auto* c : attackCounters(m)) EXPECT_EQ(c->get(), 0);
  EXPECT_EQ(m.state->remainHp.get(), hp);  // no poison ticks
  // Taken before the death, so the sums below fail if the reward is missing or is paid twice over
  // the two frames.
  const int money = phone.menu().moneyReward;
  const std::size_t drops = phone.menu().materialGained.size();
  m.state->remainHp.set(0);
  frames(2);
  EXPECT_TRUE(word(m, "Die"));
  EXPECT_TRUE(m.state->die);
  EXPECT_EQ(phone.menu().moneyReward, money + m.state->moneyReward);  // and pays out
  EXPECT_EQ(phone.menu().materialGained.size(), drops + static_cast<std::size_t>(m.state->NumItemToDrop));
}

// ---- targets ----

TEST_F(BigHunt, TargetsAreDrawnFromThePlayersWhoAreUpOrFromAllWhenNoneIs) {
  BigMonsterAttacker& m = phone.spawnBig(6);
  m.autoStub = true;
  GameObject& a = phone.engine.scene().createGameObject("A");
  GameObject& b = phone.engine.scene().createGameObject("B");
  auto& downA = a.addComponent<CorvaneTouchSyn>();
  auto& downB = b.addComponent<CorvaneTouchSyn>();
  m.playerPos = {&a.transform(), &b.transform()};
  // Collects everyone drawn in 50 tries. If two candidates are drawn evenly, missing one has a
  // chance of 2 in 2^50, so the set shows who can be drawn at all.
  auto draws = [&] {
    std::set<Transform*> seen;
    for (int i = 0; i < 50; ++i) {
      m.determineTargetPlayer();
      seen.insert(m.targetedPlayer.get());
    }
    return seen;
  };
  downA.synedDie = true;
  EXPECT_EQ(draws(), (std::set<Transform*>{&b.transform()}));
  downB.synedDie = true;  // all down: still one of them
  EXPECT_EQ(draws(), (std::set<Transform*>{&a.transform(), &b.transform()}));
  // Makes the hunter who is about to leave the target, so the next check cannot simply keep the
  // old one.
  m.targetedPlayer = &b.transform();
  phone.engine.scene().destroy(b);  // the target leaves: the list closes up and a new target is drawn
  // Lets the destruction take effect before the check. A is still down here, but as the only one
  // left it must be drawn all the same.
  frames(1);
  m.checkPlayerPosition();
  EXPECT_EQ(m.playerPos.size(), 1u);
  EXPECT_EQ(m.targetedPlayer.get(), &a.transform());
}

// ---- co-op ----

struct CoopCase {
  // The ground height goes with the prefab, since both phones and the replay need the same one;
  // flies tells the comparison whether to expect flights.
  const char* prefab;
  float groundTop;
  bool flies;
};

// GoogleTest finds this by argument-dependent lookup and names the prefab in a failure instead of
// dumping the bytes of the struct.
void PrintTo(const CoopCase& c, std::ostream* os) { *os << c.prefab; }

struct BigMonsterCoop : ::testing::TestWithParam<CoopCase> {};

TEST_P(BigMonsterCoop, TheClientsCopyActsAsTheHostsInOrderAndFollowsItWhileBothHuntersAreTargeted) {
  const CoopCase& k = GetParam();
  // The seeds differ, so the client cannot match the host merely by drawing the same random
  // numbers; it has to follow what the host sends.
  BigPhone host("coop-host", 3, k.prefab, k.groundTop), client("coop-client", 4, k.prefab, k.groundTop);
  auto [hp, c] = MonsterCoopReplay<BigMonsterAttacker, 13>::start(host, client);
  ASSERT_TRUE(hp && c);
  BigMonsterAttacker& h = *hp;
  ASSERT_EQ(h.playerPos.size(), 2u);
  MonsterCoopReplay<BigMonsterAttacker, 13> replay;
  // Both lists are compared by position, so counters and copies must keep one order: place 0 is
  // the move in both and place 12 the rage. A new counter needs a place in each list and a larger
  // 13.
  replay.counters = [](BigMonsterAttacker& m) {
    return std::array<int, 13>{m.RemoteMove.get(),          m.RemoteTired.get(),         m.RemoteStun.get(),
                               m.RemoteFlinch.get(),        m.RemoteShake.get(),         m.RemoteWeakAttack.get(),
                               m.RemoteNormalAttack1.get(), m.RemoteNormalAttack2.get(), m.RemoteChargeAttack1.get(),
                               m.RemoteChargeAttack2.get(), m.RemoteRun.get(),           m.RemoteTurn.get(),
                               m.remoteRage.get()};
  };
  replay.copies = [](BigMonsterAttacker& m) {
    return std::array<int, 13>{m.localRemoteMove,          m.localRemoteTired,         m.localRemoteStun,
                               m.localRemoteFlinch,        m.localRemoteShake,         m.localRemoteWeakAttack,
                               m.localRemoteNormalAttack1, m.localRemoteNormalAttack2, m.localRemoteChargeAttack1,
                               m.localRemoteChargeAttack2, m.localRemoteRun,           m.localRemoteTurn,
                               m.LocalRemoteRage};
  };
  // 60 * 40 frames are 40 seconds of hunt.
  replay.run(host, client, h, *c, 60 * 40, k.groundTop);
  // Counting from a as 0, the letters f to j are places 5 to 9 of the lists above, the five
  // attacks.
  replay.expectSameStory("fghij", k.flies);
  MonsterCoopReplay<BigMonsterAttacker, 13>::expectSettles(host, client, h, *c);
}

// A walker, and a flyer whose flights, dives and swoops the client plays from its own cues.
INSTANTIATE_TEST_SUITE_P(Roster, BigMonsterCoop,
                         ::testing::Values(CoopCase{kThornhide, 0, false},
                                           CoopCase{"Monsters/Big/Hollowwing", -3.5f, true}),
                         [](const ::testing::TestParamInfo<CoopCase>& info) {
                           // Test names may not contain a slash, so only the last part is kept:
                           // "Monsters/Big/Hollowwing" gives "Hollowwing". Without a slash, npos +
                           // 1 is 0 and the whole string stays.
                           const std::string p = info.param.prefab;
                           return p.substr(p.rfind('/') + 1);
                         });

}  // namespace
}  // namespace tf::test
