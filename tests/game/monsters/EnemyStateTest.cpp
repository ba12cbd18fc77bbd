// The monster's damage formula, drop draw and cue texts as tables of cases; its sounds, the boss
// zoom and the off-screen trackers on the dummy.
#include "tests/game/monsters/DamagePhone.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraShake.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "game/monsters/CueText.h"
#include "game/monsters/DropTable.h"
#include "game/player/PositionConstraint.h"

#include <gtest/gtest.h>

#include <map>

namespace tf::test {
namespace {

// Rows are filled by position: five resistances, then raw damage and the five elemental damages in
// the same element order, then the result. A resistance is the fraction of its element taken away,
// so 0.25 leaves three quarters and a negative value adds damage.
struct Resist {
  const char* name;
  float fire, ice, thunder, dark, acid;  // resistances
  int raw, f, i, t, d, a;                // damages
  int expected;
};

class ResistedDamage : public ::testing::TestWithParam<Resist> {};

TEST_P(ResistedDamage, IsSinglePrecisionLeftToRightThenTruncated) {
  const Resist& c = GetParam();
  Engine engine;
  auto& m = engine.scene().createGameObject("Monster").addComponent<EnemyState>();
  m.fireResistance = c.fire;
  m.iceResistance = c.ice;
  m.thunderResistance = c.thunder;
  m.darkResistance = c.dark;
  m.acidResistance = c.acid;
  EXPECT_EQ(m.resistedDamage(c.raw, c.f, c.i, c.t, c.d, c.a), c.expected);
}

// Raw damage passes whole, each element is cut by its own resistance, and only the total loses its
// fraction: 20 + 7.5 = 27.5 gives 27. The row with every element adds up to exactly 46 (7 + 7.5 +
// 5 + 9 + 2.5 + 15), so a change in rounding that lands just below it would show as 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResistedDamage,
    ::testing::Values(Resist{"FireOnAQuarterResistance", 0.25f, 0, 0, 0, 0, 20, 10, 0, 0, 0, 0, 27},
                      Resist{"RawOnlyIgnoresResistances", 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 33, 0, 0, 0, 0, 0, 33},
                      Resist{"WeaknessAddsDamage", 0, -0.25f, 0, 0, 0, 10, 0, 10, 0, 0, 0, 22},
                      Resist{"FullResistanceRemovesTheElement", 1.0f, 0, 0, 0, 0, 5, 40, 0, 0, 0, 0, 5},
                      Resist{"EveryElementInTurn", 0.25f, 0.5f, 0.1f, 0.75f, -0.5f, 7, 10, 10, 10, 10, 10, 46},
                      Resist{"ATenthOfThirtyThreeTruncates", 0, 0, 0.1f, 0, 0, 0, 0, 0, 33, 0, 0, 29}),
    [](const ::testing::TestParamInfo<Resist>& i) { return std::string(i.param.name); });

// An entry packs chance and material as chance * 1000 + material: 100007 is material 7 at chance
// 100, which is certain, and 35012 is material 12 at chance 35.
TEST(DropDraw, TheCursorWalksOnThroughTheTableAndWraps) {
  Random rnd(3);
  // Certain entries: each slot takes the entry at the cursor, so slots walk the table.
  EXPECT_EQ(DropTable::draw({100007, 100008, 100009}, 5, rnd), (std::vector<int>{7, 8, 9, 7, 8}));
  EXPECT_TRUE(DropTable::draw({100007}, 0, rnd).empty());
  EXPECT_TRUE(DropTable::draw({100007}, -2, rnd).empty());
  // At chance 35 a try can fail, but the cursor wraps back to the same entry until it is taken, so
  // no slot stays empty.
  EXPECT_EQ(DropTable::draw({35012}, 4, rnd), (std::vector<int>{12, 12, 12, 12}));  // one material fills every slot
}

TEST(DropDraw, AnEmptyTableDropsNothingAndSaysSo) {
  Random rnd(3);
  log::LogCapture logs;
  EXPECT_TRUE(DropTable::draw({}, 2, rnd).empty());
  EXPECT_TRUE(logs.containsPart("empty drop table"));
}

// An entry of chance c is taken with probability (c + 1) / 101 each time it is tried.
TEST(DropDraw, AnEntryIsTakenWithChancePlusOneInHundredAndOne) {
  struct Case {
    std::vector<int> table;
    int material;
    double expected;  // share of single draws that give the material
  };
  // When the first entry of row one fails, the certain second one takes the slot, leaving 51/101
  // for material 1. In the last row a full round fails with (80/101)^2, about 0.627, and starts
  // again at 5, so the share is the geometric sum 0.208 / (1 - 0.627), about 0.558.
  const std::vector<Case> cases = {
      {{50001, 100002}, 1, 51.0 / 101},
      {{0, 100002}, 0, 1.0 / 101},
      {{20005, 20006}, 5, (21.0 / 101) / (1 - (80.0 / 101) * (80.0 / 101))},  // 5 first, then 6, then 5 ...
  };
  Random rnd(11);
  for (const Case& c : cases) {
    int hits = 0;
    const int n = 40000;
    for (int k = 0; k < n; ++k) hits += DropTable::draw(c.table, 1, rnd)[0] == c.material;
    // With 40000 draws the standard deviation of a share is at most 0.0025, so 0.012 leaves nearly
    // five of them for chance while still catching a wrong probability.
    EXPECT_NEAR(static_cast<double>(hits) / n, c.expected, 0.012) << c.material;
  }
  // All chances 0: still a full drop, each slot from the table.
  const std::vector<int> zeros = DropTable::draw({0, 1, 2}, 6, rnd);
  ASSERT_EQ(zeros.size(), 6u);
  for (int m : zeros) EXPECT_TRUE(m >= 0 && m <= 2);
}

TEST(CueTexts, PiecesDropEmptiesAndNumbersMustAllRead) {
  EXPECT_EQ(CueText::pieces("1|4|7"), (std::vector<std::string>{"1", "4", "7"}));
  EXPECT_EQ(CueText::pieces("|1||4|"), (std::vector<std::string>{"1", "4"}));
  EXPECT_TRUE(CueText::pieces("").empty());
  EXPECT_EQ(CueText::numbers("0|0.5|0.8|2", 4), (std::vector<float>{0, 0.5f, 0.8f, 2}));
  // The expected count is compared after empty pieces are dropped, so the two leading bars do no
  // harm; a missing piece or one with trailing letters makes the whole read fail.
  EXPECT_EQ(CueText::numbers("||2|3|5", 3), (std::vector<float>{2, 3, 5}));
  EXPECT_FALSE(CueText::numbers("1|2", 3));
  EXPECT_FALSE(CueText::numbers("1|x|3", 3));
  EXPECT_FALSE(CueText::numbers("1|2b|3", 3));
}

// Each test spawns its own monster, then runs two frames so that start-up has filled the fields it
// reads.
struct DummyCues : ::testing::Test {
  DamagePhone phone{"dummy-cues"};
  void SetUp() override {
    ASSERT_TRUE(phone.boot());
    phone.hunt(0);
  }
};

TEST_F(DummyCues, StartUpPutsItUnderTheEnemyControllerWithItsShadowOnTheFloor) {
  EnemyState& dummy = phone.spawn(3);
  phone.engine.runFrames(2);
  EXPECT_EQ(dummy.gameObject().parent(), &phone.enemies->gameObject());
  EXPECT_EQ(dummy.ec.get(), phone.enemies);
  EXPECT_EQ(dummy.ui.get(), phone.ui);
  ASSERT_EQ(dummy.shadow->sources().size(), 1u);
  EXPECT_EQ(dummy.shadow->sources()[0].transform.get(), &phone.ground->transform());
  EXPECT_FLOAT_EQ(dummy.shadow->sources()[0].weight, 1);
  EXPECT_FLOAT_EQ(dummy.scrrenWorldHalfHeight, 6);
  EXPECT_FLOAT_EQ(dummy.screenWorldHalfWidth, 6 * Camera::main(phone.engine)->aspect());
  EXPECT_EQ(dummy.topLimit.get(), &dummy.gameObject().find("Body/Head")->transform());
  EXPECT_EQ(dummy.index, -1);  // no panel for a monster that is no boss
  EXPECT_FLOAT_EQ(dummy.xPosRemote.get(), 3);
  EXPECT_FALSE(dummy.remoteDirection.get());
}

TEST_F(DummyCues, TheShakeCueFiresItsShakeSource) {
  EnemyState& dummy = phone.spawn(3);
  phone.engine.runFrames(2);
  const double now = phone.engine.time().frameTime();
  EXPECT_FALSE(CameraShake::of(phone.engine).shaking(now));
  dummy.shakeCamera(0);
  // No frame runs after the cue, so the shake is queried at a time slightly ahead instead of by
  // advancing the clock.
  EXPECT_TRUE(CameraShake::of(phone.engine).shaking(now + 0.05));
  log::LogCapture logs;
  dummy.shakeCamera(1);
  EXPECT_TRUE(logs.containsPart("shake sources"));
}

TEST_F(DummyCues, PlaySoundPicksAClipOfTheRangeAroundTheAuthoredPitch) {
  EnemyState& dummy = phone.spawn(3);
  phone.engine.runFrames(2);
  ASSERT_EQ(dummy.soundspitch.size(), dummy.sounds.size());
  AudioSource& hit = *dummy.sounds[1];
  std::map<const SoundClip*, int> picked;
  // The cue reads as source 1, clips from 0 up to but not including 3. The many repeats make sure
  // that each of the three clips turns up and that the pitch bounds are tried widely.
  for (int k = 0; k < 200; ++k) {
    dummy.playSound("1|0|3");
    EXPECT_TRUE(hit.isPlaying());
    EXPECT_GE(hit.pitch(), dummy.soundspitch[1] - 0.15f);
    EXPECT_LE(hit.pitch(), dummy.soundspitch[1] + 0.15f);
    ++picked[hit.clip().get()];
  }
  EXPECT_EQ(picked.size(), 3u);  // clips 0, 1 and 2, never 3
  EXPECT_FALSE(picked.count(dummy.clips[3].get()));
  log::LogCapture logs;
  dummy.playSound("7|0|1");
  dummy.playSound("1|x|2");
  dummy.playSound("1|2|9");
  // One entry for each bad cue: a source index of 7, a piece that is no number, and a clip range
  // ending at 9.
  EXPECT_EQ(logs.entries().size(), 3u);
}

TEST_F(DummyCues, GradualSoundFadesInHoldsAndFadesOut) {
  EnemyState& dummy = phone.spawn(3);
  phone.engine.runFrames(2);
  AudioSource& voice = *dummy.sounds[0];
  // Looping keeps a short clip from running out during the test, so the stop checked at the end
  // comes from the fade.
  voice.setLoop(true);
  dummy.playSoundGradual("0|0.5|0.8|1");
  EXPECT_TRUE(voice.isPlaying());
  // The cue asks for source 0, a rise of 0.5 seconds and a peak of 0.8; at 60 frames a second that
  // is 30 steps of 0.8 / 30, about 0.027 each.
  EXPECT_NEAR(voice.volume(), 0.8f / 30, 0.002f);  // from 0, the first frame's rise at once
  phone.engine.runFrames(15);                      // a quarter second: half way up
  EXPECT_NEAR(voice.volume(), 0.4f, 0.05f);
  phone.engine.runFrames(45);  // held
  EXPECT_NEAR(voice.volume(), 0.8f, 0.03f);
  phone.engine.runFrames(60);
  EXPECT_LT(voice.volume(), 0.8f);
  phone.engine.runFrames(30);
  EXPECT_FLOAT_EQ(voice.volume(), 0);
  EXPECT_FALSE(voice.isPlaying());
}

TEST_F(DummyCues, ABossOffScreenZoomsTheCameraOutAndBackIn) {
  EnemyState& boss = phone.spawn(0, "Fixtures/Monsters/BossDummy");
  phone.engine.runFrames(2);
  ASSERT_TRUE(boss.boss);
  EXPECT_NE(boss.index, -1);  // it has a panel
  EXPECT_FLOAT_EQ(phone.camera->orthographicSize(), 6);
  // The offset has to stay outside the view even after the zoom: at size 7.7 and a 16:9 aspect the
  // half width is about 13.7, well short of 40.
  boss.transform().setPosition({phone.camera->transform().position().x + 40, 0, 0});
  phone.engine.runFrames(600);
  EXPECT_GT(phone.camera->orthographicSize(), 7.5f);
  EXPECT_LE(phone.camera->orthographicSize(), 7.7f);
  boss.transform().setPosition(phone.camera->transform().position());
  phone.engine.runFrames(1200);
  EXPECT_LT(phone.camera->orthographicSize(), 6.3f);
  EXPECT_GE(phone.camera->orthographicSize(), 6.0f);
}

TEST_F(DummyCues, AHuntTargetOutOfViewGetsATrackerOnItsSideUntilItComesBackOrDies) {
  EnemyState& dummy = phone.spawn(2);
  phone.engine.runFrames(2);
  ASSERT_TRUE(dummy.isTargetForTHisHunt);
  EXPECT_EQ(dummy.trackerIndex, -1);
  const float cx = phone.camera->transform().position().x;
  // Three units past the edge of the view, measured from the camera, so the test holds for
  // whatever aspect the camera has.
  dummy.transform().setPosition({cx + dummy.screenWorldHalfWidth + 3, 0, 0});
  phone.engine.runFrames(2);
  EXPECT_EQ(dummy.trackerIndex, 0);  // the right-hand tracker
  EXPECT_TRUE(phone.ui->trackers().trackerRight->activeSelf());
  dummy.transform().setPosition({cx, 0, 0});
  phone.engine.runFrames(2);
  EXPECT_EQ(dummy.trackerIndex, -1);
  phone.engine.runFrames(60);
  dummy.transform().setPosition({cx - dummy.screenWorldHalfWidth - 3, 30, 0});  // height plays no part
  phone.engine.runFrames(2);
  EXPECT_EQ(dummy.trackerIndex, 1);
  dummy.remainHp.set(0);
  phone.engine.runFrames(2);
  EXPECT_TRUE(dummy.die);
  EXPECT_EQ(dummy.trackerIndex, -1);  // a dead target is tracked no more
  // The body is still out of view on the left, so these frames show that the tracker is not handed
  // out again after death.
  phone.engine.runFrames(30);
  EXPECT_EQ(dummy.trackerIndex, -1);
}

}  // namespace
}  // namespace tf::test
