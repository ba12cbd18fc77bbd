// The legendary behaviour on the real legendary monsters in a hunt on the headless engine: their
// build against the big monsters, the state check that tries the sixth attack first, shots in
// each of the six ways, ground strikes, particles turned with the facing, and a client on
// 127.0.0.1 copying the host.
#include "engine/audio/AudioSource.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/monsters/AOeDamageScript.h"
#include "game/monsters/BigMonsterAttacker.h"
#include "game/monsters/ComplexDisperseBullet.h"
#include "game/monsters/LegendaryMonsterAttacker.h"
#include "game/monsters/LongLazerMovement.h"
#include "game/monsters/ThrowrableObject.h"
#include "tests/game/LargeMonsterPhone.h"
#include "tests/game/MonsterCoopReplay.h"
#include "tests/game/bigmonsters/BigRoster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tf::test {
namespace {

constexpr float kGround = -3.5f;  // the maps' ground line, which the flights are set over

struct Legend {
  const char* prefab;
  int hp;  // as the roster gives it
  bool flies;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Legend. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Legend& l, std::ostream* os) { *os << l.prefab; }

// The co-op suite at the end picks entries 0 and 2 by position, one that flies and one that walks.
// Reordering the list changes which monsters it covers.
const Legend kLegends[] = {{"Monsters/Legendary/Galecrown", 58000, true},
                           {"Monsters/Legendary/Pyrarch", 62000, true},
                           {"Monsters/Legendary/Hoarwyrm", 60000, false}};

// Test names may not contain slashes, so only the part after the last one is used:
// "Monsters/Legendary/Galecrown" gives "Galecrown".
std::string nameOf(const ::testing::TestParamInfo<Legend>& info) {
  const std::string p = info.param.prefab;
  return p.substr(p.rfind('/') + 1);
}

using LegendPhone = LargeMonsterPhone<LegendaryMonsterAttacker>;

bool word(LegendaryMonsterAttacker& m, const char* w) { return m.getComponent<Animator>()->getBool(w); }

// The first shot template whose root carries a component of type C (and whose name holds `named`).
template <class C> int templateWith(const LegendaryMonsterAttacker& m, const std::string& named = "") {
  // The index found here is what the shoot calls take as the first field of their text. Callers
  // must check for -1 before they use it.
  for (std::size_t i = 0; i < m.bullet.size(); ++i)
    if (m.bullet[i]->root().getComponent<C>() && m.bullet[i]->root().name().find(named) != std::string::npos)
      return static_cast<int>(i);
  return -1;
}

// What the hit zones of a monster cover, in world units.
float zoneArea(GameObject& monster) {
  // Adds up width times height for each box, so overlapping zones count twice and rotation is
  // ignored. The absolute values keep a mirrored monster, whose scale is negative, from giving a
  // negative area.
  float area = 0;
  for (const Ref<targetHitZone>& z : monster.getComponent<EnemyState>()->hitZones) {
    const auto* box = z->getComponent<BoxCollider2D>();
    const Vec3 s = z->transform().lossyScale();
    area += box->size().x * std::fabs(s.x) * box->size().y * std::fabs(s.y);
  }
  return area;
}

// Runs each test once per legendary monster, on a fresh phone with a hunt already started. The
// target is a bare object with only a position; place moves it to a chosen distance ahead of or
// behind the monster.
struct LegendHunt : ::testing::TestWithParam<Legend> {
  LegendPhone phone{"legend", 7, GetParam().prefab, kGround};
  Transform* target = nullptr;

  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.hunt(-6);
    target = &phone.engine.scene().createGameObject("Target").transform();
  }
  void frames(int n) { phone.engine.runFrames(n); }
  // Counts 60 frames to the second and rounds up, so seconds(1.5f) runs 90 frames.
  void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60))); }

  void place(LegendaryMonsterAttacker& m, float distance, bool ahead = true) {
    placeTarget(m, *target, distance, ahead);
  }
  // Gives the slot of the attack chosen in one state check, 0 to 5, or -1 when none was. The
  // counters must be listed in slot order, because the position in this array is the answer.
  int decide(LegendaryMonsterAttacker& m) {
    return decideOnce(m, std::array<net::Replicated<int>*, 6>{&m.RemoteAttack1, &m.RemoteAttack2, &m.RemoteAttack3,
                                                              &m.RemoteAttack4, &m.RemoteAttack5, &m.RemoteAttack6});
  }
};

// ---- the build ----

TEST_P(LegendHunt, BiggerAndLouderThanEveryBigMonsterWithItsZonesAndSixAttacksThatRageUnlocks) {
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  const EnemyState& s = *m.state;
  EXPECT_EQ(s.hp, GetParam().hp);
  EXPECT_TRUE(s.boss);
  ASSERT_EQ(s.hitZones.size(), 3u);
  // The multiset compares the multipliers without depending on the order in which the prefab lists
  // its zones.
  std::multiset<float> multipliers;
  int stunning = 0;
  for (const Ref<targetHitZone>& z : s.hitZones) {
    multipliers.insert(z->damageMultiplier);
    stunning += z->isStun;
  }
  EXPECT_EQ(multipliers, (std::multiset<float>{0.75f, 1.0f, 1.5f}));
  EXPECT_EQ(stunning, 1);
  EXPECT_EQ(m.flyingMonster, GetParam().flies);
  ASSERT_EQ(m.attackChances.size(), 6u);
  ASSERT_EQ(m.RageattackChances.size(), 6u);
  EXPECT_EQ(m.bufferDurations.size(), 9u);
  EXPECT_EQ(m.attackChances[5], 0);  // the sixth waits for the rage
  EXPECT_GT(m.RageattackChances[5], 0);
  for (const Ref<Transform>& p : m.lazerReferencePts) EXPECT_TRUE(p);

  // The legendary monster's own values are taken once and then held against each big monster in
  // turn: more than 1.8 times the zone area, a louder first sound and more than three times the
  // hp.
  float area = zoneArea(m.gameObject()), voice = m.state->sounds.at(0)->volume();
  for (const BigMonster& big : bigRoster()) {
    GameObject& b = phone.engine.assets().load<Prefab>(big.prefab)->instantiate(phone.engine.scene());
    EXPECT_GT(area, 1.8f * zoneArea(b)) << big.prefab;
    EXPECT_GT(voice, b.getComponent<EnemyState>()->sounds.at(0)->volume()) << big.prefab;
    EXPECT_GT(s.hp, b.getComponent<EnemyState>()->hp * 3) << big.prefab;
    // Each big monster is removed again before the next is made, so they don't pile up in the
    // scene.
    phone.engine.scene().destroy(b);
  }
}

// ---- the state check ----

TEST_P(LegendHunt, TheSixthAttackIsTriedFirstAndEachCandidateDrawsInTurn) {
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  m.autoStub = true;  // only the checks this test makes
  for (bool rage : {false, true}) {
    m.inRage = rage;
    const std::vector<float>& chance = rage ? m.RageattackChances : m.attackChances;
    const float distance = 5;
    place(m, distance);
    // Tried from the last slot down, each candidate takes its own draw: its share is its chance
    // times the chance that every later candidate failed.
    std::array<double, 7> expected{};
    // Here none holds the chance that no slot tried so far was taken. If slots 5 and 4 were in
    // range with chances 0.3 and 0.5, slot 5 would get 0.3, slot 4 would get 0.7 * 0.5 = 0.35, and
    // 0.35 would be left for no attack.
    double none = 1;
    for (int k = 5; k >= 0; --k) {
      const Vec2 range = m.attackDistances[static_cast<std::size_t>(k)];
      // A slot out of range takes no draw, so it leaves the shares of the others unchanged and its
      // own expected share at 0.
      if (distance < range.x || distance > range.y) continue;
      expected[static_cast<std::size_t>(k + 1)] = none * chance[static_cast<std::size_t>(k)];
      none *= 1 - chance[static_cast<std::size_t>(k)];
    }
    expected[0] = none;
    std::array<int, 7> uses{};
    const int n = 2000;
    // The result is shifted by one so that -1, no attack, lands in entry 0. Over 2000 draws the
    // standard error of a share is at most about 0.011, so the tolerance of 0.04 leaves more than
    // three of them.
    for (int i = 0; i < n; ++i) uses[static_cast<std::size_t>(decide(m) + 1)] += 1;
    for (std::size_t k = 0; k < 7; ++k)
      EXPECT_NEAR(uses[k] / static_cast<double>(n), expected[k], 0.04) << "rage " << rage << " slot " << int(k) - 1;
  }
  EXPECT_GT(m.RageattackChances[5], 0.2f);  // so that the sixth's first draw shows above
  // The loop above ends with rage on, so the rage chances apply. With every slot allowed, in range
  // and certain to succeed, the first one tried must win each time, and that is slot 5.
  m.canAttack.assign(6, true);
  m.RageattackChances.assign(6, 1.0f);
  m.attackDistances.assign(6, Vec2{0, 50});
  for (int i = 0; i < 50; ++i) EXPECT_EQ(decide(m), 5);
}

// ---- shots ----

TEST_P(LegendHunt, LasersInModesTwoToFourRideOnTheMonsterAndModesZeroAndFiveStayWhereFired) {
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  m.autoStub = true;
  const int laser = templateWith<LongLazerMovement>(m);
  ASSERT_GE(laser, 0);
  struct Case {
    int mode;
    Transform* parent;
    bool follows;
  };
  // The mode selects the origin and whether the beam hangs on it. Modes 2, 3 and 4 use the three
  // laser points as parents, 0 and 5 leave the beam without a parent, and 9, which is outside the
  // six modes, falls back to the bullet point.
  const Case cases[] = {{2, m.lazerReferencePts[0].get(), true},
                        {3, m.lazerReferencePts[1].get(), true},
                        {4, m.lazerReferencePts[2].get(), true},
                        {0, nullptr, false},
                        {5, nullptr, false},
                        {9, m.bulletReferencePt.get(), true}};
  for (const Case& c : cases) {
    // Beams from the previous case are cleared and a frame is run, so that exactly one beam can be
    // found after the shot.
    for (LongLazerMovement* old : phone.engine.scene().findObjectsOfType<LongLazerMovement>())
      phone.engine.scene().destroy(old->gameObject());
    frames(1);
    m.genericShoot(std::to_string(laser) + "|" + std::to_string(c.mode));
    const auto made = phone.engine.scene().findObjectsOfType<LongLazerMovement>();
    ASSERT_EQ(made.size(), 1u) << c.mode;
    Transform& beam = made[0]->transform();
    EXPECT_EQ(beam.parent(), c.parent) << c.mode;
    // Mode 5 starts at the same point as mode 2. Only the missing parent tells them apart.
    if (c.mode == 5) {
      EXPECT_NEAR(beam.position().x, m.lazerReferencePts[0]->position().x, 1e-3);
      EXPECT_NEAR(beam.position().y, m.lazerReferencePts[0]->position().y, 1e-3);
    }
    // Moving the monster by 5 shows whether the beam is attached: a child moves along by 5, a free
    // beam stays. The monster is then put back so that the next case starts from the same place.
    const Vec3 before = beam.position();
    const Vec3 at = m.transform().position();
    m.transform().setPosition(at + Vec3{5, 0, 0});
    frames(1);
    EXPECT_NEAR(beam.position().x - before.x, c.follows ? 5 : 0, 1e-3) << c.mode;
    m.transform().setPosition(at);
  }
  const std::size_t lasers = phone.engine.scene().findObjectsOfType<LongLazerMovement>().size();
  log::LogCapture capture;
  // The bad texts are an unknown template, a template that is no number, an empty text, a missing
  // mode and one field too many. With the missing laser point below that makes six failures, each
  // of which logs one entry and makes no beam.
  for (const char* bad : {"99|2", "x|2", "", "1", "1|2|3"}) m.genericShoot(bad);
  m.lazerReferencePts.resize(1);  // an asset that gives fewer origins: the beam is not made
  m.genericShoot(std::to_string(laser) + "|4");
  EXPECT_EQ(capture.entries().size(), 6u);
  EXPECT_EQ(phone.engine.scene().findObjectsOfType<LongLazerMovement>().size(), lasers);
}

TEST_P(LegendHunt, AVolleyLauncherAtTheMouthLobsShellsAtTheHuntersAndTurnsItsStreaksToTheFacing) {
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  m.autoStub = true;
  const int launcher = templateWith<ComplexDisperseBullet>(m);
  ASSERT_GE(launcher, 0);
  for (bool right : {false, true}) {
    // Flips only when needed, so each pass really starts with the wanted facing.
    if (right != m.controller->m_FacingRight) m.controller->Flip();
    place(m, 9);
    // The template's own value is read before the shot, because a volley fired to the left must
    // keep it, while one fired to the right must have -1.
    const float streaks =
        m.bullet[static_cast<std::size_t>(launcher)]->root().child(0)->getComponent<ParticleSystem>()->lengthScale;
    m.genericShoot(std::to_string(launcher) + "|1");
    const auto volleys = phone.engine.scene().findObjectsOfType<ComplexDisperseBullet>();
    ASSERT_EQ(volleys.size(), 1u);
    EXPECT_EQ(volleys[0]->transform().parent(), m.bulletReferencePt.get());
    EXPECT_EQ(volleys[0]->gameObject().child(0)->getComponent<ParticleSystem>()->lengthScale, right ? -1 : streaks);
    seconds(1.5f);
    const auto shells = phone.engine.scene().findObjectsOfType<ThrowrableObject>();
    EXPECT_GE(shells.size(), 2u);
    for (ThrowrableObject* s : shells) EXPECT_EQ(s->initialForce.x > 0, right);  // lobbed ahead, at the hunter
    seconds(4);                                                                  // the launcher's own animation ends it
    EXPECT_TRUE(phone.engine.scene().findObjectsOfType<ComplexDisperseBullet>().empty());
    // Shells still in the scene are removed, or the pass for the other side would find them and
    // check them against the wrong direction.
    for (ThrowrableObject* s : phone.engine.scene().findObjectsOfType<ThrowrableObject>())
      phone.engine.scene().destroy(s->gameObject());
    frames(1);
  }
}

// ---- ground strikes ----

struct StrikeWatch {
  // Notes each strike once, in the first look that finds it. A strike lasts longer than one frame,
  // so look is meant to be called every frame and relies on the set to skip those already noted.
  std::set<AOeDamageScript*> seen;
  std::vector<float> xs;     // where each new strike landed
  std::vector<double> when;  // and when
  void look(Engine& engine, const std::string& named) {
    for (AOeDamageScript* a : engine.scene().findObjectsOfType<AOeDamageScript>())
      if (a->gameObject().name().find(named) != std::string::npos && seen.insert(a).second) {
        xs.push_back(a->transform().position().x);
        when.push_back(engine.time().frameTime());
      }
  }
};

TEST_P(LegendHunt, GroundStrikesWithTimeThreeAndIntervalOneFallThreeTimesOneSecondApart) {
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  m.autoStub = true;
  const int strike = templateWith<AOeDamageScript>(m, "Strike");
  ASSERT_GE(strike, 0);
  const float groundY = m.bullet[static_cast<std::size_t>(strike)]->root().transform().localPosition().y;
  place(m, 8);
  StrikeWatch watch;
  const double t0 = phone.engine.time().frameTime();
  // The fields are template, time, randomness, far and near end of the band, and interval. Time
  // divided by interval gives the number of strikes: 3 / 1 = 3, the first at once and the others
  // one and two seconds later.
  m.onSpotShoot(std::to_string(strike) + "|3|0.5|12|4|1");
  // Watching for five seconds goes well past the last expected strike, so a fourth one would be
  // caught.
  for (int i = 0; i < 60 * 5; ++i) {
    watch.look(phone.engine, "Strike");
    frames(1);
  }
  ASSERT_EQ(watch.when.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(watch.when[i] - t0, static_cast<double>(i), 0.05) << i;
  EXPECT_EQ(groundY, kGround);  // where a strike is made: the template's own height, the ground

  log::LogCapture capture;
  // Rejected in turn are an unknown template, a template that is no number, a text without its
  // interval and an interval of 0. Each leaves one log entry.
  for (const std::string& bad : {std::string("99|3|0|12|4|1"), std::string("x|3|0|12|4|1"), std::string("0|3|0|12|4"),
                                 std::to_string(strike) + "|3|0|12|4|0"})
    m.onSpotShoot(bad);
  EXPECT_EQ(capture.entries().size(), 4u);
}

TEST_P(LegendHunt, RandomnessZeroStrikesAtRandomAheadAndOneAimsAtAHunterInTheBand) {
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  m.autoStub = true;
  const int strike = templateWith<AOeDamageScript>(m, "Strike");
  ASSERT_GE(strike, 0);
  struct Case {
    float randomness;
    bool right;
    float hunterAhead;  // from the monster's x
    bool atHunter;
  };
  // In the last two cases randomness is 1, but the hunter stands at 20 or at 2, outside the band
  // from 4 to 12. The strikes then fall at random inside the band, as they do with randomness 0.
  const Case cases[] = {{0, false, 8, false}, {0, true, 8, false},  {1, false, 8, true},
                        {1, true, 8, true},   {1, true, 20, false}, {1, false, 2, false}};
  for (const Case& c : cases) {
    if (c.right != m.controller->m_FacingRight) m.controller->Flip();
    const float x = m.transform().position().x, sign = c.right ? 1.0f : -1.0f;
    target->setPosition({x + sign * c.hunterAhead, kGround, 0});
    m.playerPos = {target};
    StrikeWatch watch;
    // A time of 1 with an interval of 0.1 gives ten strikes, the last after about 0.9 seconds. The
    // 70 frames watched below cover that.
    m.onSpotShoot(std::to_string(strike) + "|1|" + std::to_string(c.randomness) + "|12|4|0.1");
    for (int i = 0; i < 70; ++i) {
      watch.look(phone.engine, "Strike");
      frames(1);
    }
    ASSERT_EQ(watch.xs.size(), 10u);
    for (float at : watch.xs) {
      // The sign turns the offset into a distance ahead of the monster, so one pair of bounds
      // serves both facings.
      const float ahead = (at - x) * sign;
      if (c.atHunter) {
        EXPECT_NEAR(at, target->position().x, 1e-3) << c.randomness << " " << c.right;
      } else {
        EXPECT_GE(ahead, 4 - 1e-3) << c.randomness << " " << c.right << " " << c.hunterAhead;
        EXPECT_LE(ahead, 12 + 1e-3) << c.randomness << " " << c.right << " " << c.hunterAhead;
        // A strike exactly on the hunter would mean it was aimed, even if it fell inside the band.
        EXPECT_GT(std::fabs(at - target->position().x), 1e-4);
      }
    }
    // The strikes need time to end before the next case. Its new watch knows none of them and
    // would count any left over as its own.
    seconds(2);
  }
}

// ---- particles turned with the facing ----

TEST_P(LegendHunt, InverseParticleEffectTurnsTheStreaksToTheSideItFacesAndTheTurnDoesIt) {
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  m.autoStub = true;
  ParticleSystem& streaks = *m.gameObject().child(0)->getComponent<ParticleSystem>();
  m.controller->Flip();  // facing right
  m.inverseParticleEffect("0");
  EXPECT_EQ(streaks.lengthScale, -1);
  m.controller->Flip();
  m.inverseParticleEffect("0");
  EXPECT_EQ(streaks.lengthScale, 1);
  // The turn animation flips it and turns them.
  m.startMovement(8);
  // One second lets the turn animation reach the points where it flips the monster and turns the
  // streaks, with no direct call from the test.
  seconds(1);
  EXPECT_TRUE(m.controller->m_FacingRight);
  EXPECT_EQ(streaks.lengthScale, -1);
  log::LogCapture capture;
  // Each malformed text must be refused with one log entry.
  for (const char* bad : {"x", "99", "0|x"}) m.inverseParticleEffect(bad);
  EXPECT_EQ(capture.entries().size(), 3u);
}

// ---- rage: the second phase ----

TEST_P(LegendHunt, RageComesFromHitsAndTurnsToTheSixthAttack) {
  // The monster keeps making its own decisions here, since autoStub is left off, so rage has to
  // build up during normal behaviour.
  LegendaryMonsterAttacker& m = phone.spawnMonster(6);
  place(m, 6);
  const auto step0 = phone.engine.time().fixedStepCount();
  // The loop gives up after 1800 frames. At 10 hp a frame that costs at most 18000, far below the
  // smallest hp of 58000, so the hits cannot kill the monster first.
  for (int i = 0; i < 60 * 30 && !m.inRage; ++i) {
    m.state->remainHp.set(m.state->remainHp.get() - 10);  // a hit before every frame, so every physics step
    frames(1);
  }
  ASSERT_TRUE(m.inRage);
  // Each physics step with a hit adds rageIncrease until the total reaches 1. An increase of 0.01,
  // for example, would take 100 steps, and two steps either way are allowed.
  EXPECT_NEAR(static_cast<double>(phone.engine.time().fixedStepCount() - step0), 1 / m.rageIncrease, 2);
  EXPECT_TRUE(word(m, "Rage"));
  EXPECT_EQ(m.remoteRage.get(), 1);
}

INSTANTIATE_TEST_SUITE_P(Roster, LegendHunt, ::testing::ValuesIn(kLegends), nameOf);

// ---- co-op ----

struct LegendCoop : ::testing::TestWithParam<Legend> {};

// Two phones run side by side, one as host and one as client, each with its own hunter. The host's
// monster must have both hunters as targets before the replay starts.
TEST_P(LegendCoop, TheClientsCopyActsAsTheHostsInOrderAndFollowsItWhileBothHuntersAreTargeted) {
  const Legend& k = GetParam();
  LegendPhone host("legend-host", 3, k.prefab, kGround), client("legend-client", 4, k.prefab, kGround);
  auto [hp, c] = MonsterCoopReplay<LegendaryMonsterAttacker, 14>::start(host, client);
  ASSERT_TRUE(hp && c);
  LegendaryMonsterAttacker& h = *hp;
  ASSERT_EQ(h.playerPos.size(), 2u);
  MonsterCoopReplay<LegendaryMonsterAttacker, 14> replay;
  // Lists the replicated counters, and the next function lists the local copies of the same
  // actions. Both must keep the same order and length, because entry i has to mean the same action
  // in each. A new action needs an entry in both and a larger 14.
  replay.counters = [](LegendaryMonsterAttacker& m) {
    return std::array<int, 14>{m.RemoteMove.get(),    m.RemoteTired.get(),   m.RemoteStun.get(),
                               m.RemoteFlinch.get(),  m.RemoteShake.get(),   m.RemoteAttack1.get(),
                               m.RemoteAttack2.get(), m.RemoteAttack3.get(), m.RemoteAttack4.get(),
                               m.RemoteAttack5.get(), m.RemoteAttack6.get(), m.RemoteRun.get(),
                               m.RemoteTurn.get(),    m.remoteRage.get()};
  };
  replay.copies = [](LegendaryMonsterAttacker& m) {
    return std::array<int, 14>{m.localRemoteMove,    m.localRemoteTired,   m.localRemoteStun,    m.localRemoteFlinch,
                               m.localRemoteShake,   m.localRemoteAttack1, m.localRemoteAttack2, m.localRemoteAttack3,
                               m.localRemoteAttack4, m.localRemoteAttack5, m.localRemoteAttack6, m.localRemoteRun,
                               m.localRemoteTurn,    m.LocalRemoteRage};
  };
  // Runs 2400 frames, which is 40 seconds at 60 frames a second, before the two stories are
  // compared and the pair is checked for settling.
  replay.run(host, client, h, *c, 60 * 40, kGround);
  replay.expectSameStory("fghijk", k.flies);
  MonsterCoopReplay<LegendaryMonsterAttacker, 14>::expectSettles(host, client, h, *c);
}

// A flyer and the walker.
INSTANTIATE_TEST_SUITE_P(Roster, LegendCoop, ::testing::Values(kLegends[0], kLegends[2]), nameOf);

}  // namespace
}  // namespace tf::test
