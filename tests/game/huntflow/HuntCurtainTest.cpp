/*
 * Plays whole switches between hub and hunt on a simulated phone, one engine frame at a time, and
 * checks what the curtain hides, how long it stays shut, what is live once it opens and how the
 * sounds fade. Each test owns a fresh HuntPhone; most boot it, call startHunt and then wait on the
 * scene state together with the curtain's position. Durations are differences of engine time, so
 * they do not depend on how fast the test machine runs. A component holding the shared loading
 * flag stands in for a slow map.
 */
#include "tests/game/huntflow/HuntPhone.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/LogCapture.h"
#include "game/hub/HomeScreenUi.h"
#include "game/monsters/EnvironmentState.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf::test {
namespace {

// The map loader as a slow phone sees it: the loading flag stays up for a while.
class SlowMapLoad : public Component {
 public:
  // hold() reads this once, as its first step, so changing it afterwards does not move the end of
  // the load.
  double seconds = 0;
  void start() override { startRoutine(hold()); }
  Routine hold() {
    const double until = time().time() + seconds;
    while (time().time() < until) {
      // Raised again on every pass, so the flag is up again the next frame if other code lowers it
      // in between. With 0 seconds the loop is never entered and the flag is only lowered.
      UiManager::shared(engine()).isLoading = true;
      co_await nextFrame();
    }
    UiManager::shared(engine()).isLoading = false;
  }
};

TEST(HuntCurtain, BootLoadsTheHubHostsAGameOfOneAndOpensOnTheHub) {
  HuntPhone phone("boot");
  ASSERT_TRUE(phone.boot());
  EXPECT_TRUE(phone.network->isServerActive());
  EXPECT_NE(phone.ui->curtain().home.get(), nullptr);
  EXPECT_EQ(phone.hub()->manager.get(), phone.ui);
  // A game of one: the host's own player is the single entry among the co-players.
  ASSERT_EQ(phone.ui->coPlayers.size(), 1u);
  EXPECT_EQ(phone.ui->coPlayers[0].get(), phone.player());
  EXPECT_EQ(phone.flags().sceneState, "Home");
  // The loading overlay stays above the hub it covered.
  EXPECT_EQ(phone.ui->curtain().loading->siblingIndex(), static_cast<int>(phone.ui->gameObject().childCount()) - 1);
  EXPECT_FALSE(phone.ui->curtain().gamePlayUI->activeSelf());
  EXPECT_EQ(phone.ui->materials.size(), 9u);
  EXPECT_EQ(phone.ui->itemBar().items.size(), 6u);
}

TEST(HuntCurtain, ACurtainClosedBeforeTheMapLoadedSpinsUntilItHasAndAtLeastTwoSeconds) {
  // 0 seconds tests the two-second minimum on its own; 4 seconds makes the load the longer wait,
  // so the curtain may not open before it ends.
  for (double loadSeconds : {0.0, 4.0}) {
    SCOPED_TRACE(loadSeconds);
    HuntPhone phone("curtain");
    ASSERT_TRUE(phone.boot());
    phone.startHunt({0, -1, -1}, {1, 0, 0}, {phone.sprite("Monster"), nullptr, nullptr});
    const double started = phone.engine.time().time();
    // Held from the first frame: the curtain has not finished closing by then.
    phone.engine.scene().createGameObject("SlowLoad").addComponent<SlowMapLoad>().seconds = loadSeconds;

    // -1 means not seen yet. Each time is taken on the first frame its condition holds and is not
    // overwritten.
    double closedAt = -1, openingAt = -1, gameAt = -1;
    float turned = 0;
    // The 900 frames bound the wait: a curtain that never opens leaves openingAt at -1 and fails
    // the assertion below instead of hanging.
    for (int i = 0; i < 900 && openingAt < 0; ++i) {
      phone.engine.frame();
      const double now = phone.engine.time().time();
      // Closed means x has reached -491, and opening means it has dropped below -491 again, so the
      // same frame cannot count as both.
      if (closedAt < 0 && phone.curtainX() + 1 >= -490) closedAt = now;
      if (gameAt < 0 && phone.flags().sceneState == "Game") gameAt = now;
      if (closedAt >= 0 && phone.curtainX() < -491) openingAt = now;
      // Sampled only while the curtain is shut, because the rotation is expected back at 0 once
      // the hunt runs.
      if (closedAt >= 0 && openingAt < 0) turned = phone.ui->curtain().loadPLeft->transform().localRotation();
    }
    ASSERT_GE(closedAt, 0);
    ASSERT_GE(openingAt, 0);
    // The small slack absorbs rounding in the summed frame times.
    EXPECT_GE(openingAt - closedAt, 2.0 - 1e-6);
    EXPECT_GE(openingAt - started, loadSeconds);
    EXPECT_GE(gameAt, started + loadSeconds);
    // The scene must change to the game behind the curtain, no later than the first frame of its
    // opening.
    EXPECT_LE(gameAt, openingAt);
    EXPECT_GT(turned, 0.0f);  // the emblems spin while the curtain is closed
    ASSERT_TRUE(phone.huntRunning());
    EXPECT_FLOAT_EQ(phone.ui->curtain().loadPLeft->transform().localRotation(), 0.0f);
    EXPECT_TRUE(PlayerMovement::shared(phone.engine).gameStart);
    EXPECT_TRUE(phone.ui->curtain().gamePlayUI->activeSelf());
    EXPECT_EQ(phone.ui->curtain().home.get(), nullptr);
  }
}

// In game time: each switch is one close, the 2 seconds closed and one open, and the screen is
// the player's again within 3 seconds of the switch (within 2.5 at boot, which starts closed).
TEST(HuntCurtain, EachSwitchIsOneCurtainOpenAgainWithinThreeSeconds) {
  HuntPhone phone("switch-times");
  ASSERT_TRUE(phone.boot());
  EXPECT_LE(phone.engine.time().time(), 2.5);
  GameObject& half = phone.ui->curtain().loadLeft->gameObject();
  // Runs one switch and returns its length in game time. A close is counted whenever the left half
  // goes from inactive to active between samples, so a second curtain in the same switch would
  // give 2 and fail.
  const auto timeSwitch = [&](const std::function<void()>& begin, const std::function<bool()>& done) {
    const double started = phone.engine.time().time();
    int closes = 0;
    // Sampled before begin(), so a half that begin() itself activates still counts as a close on
    // the first frame.
    bool shown = half.activeSelf();
    begin();
    for (int i = 0; i < 900 && !done(); ++i) {
      phone.engine.frame();
      if (half.activeSelf() && !shown) ++closes;
      shown = half.activeSelf();
    }
    EXPECT_TRUE(done());
    EXPECT_EQ(closes, 1);
    return phone.engine.time().time() - started;
  };
  const double toHunt = timeSwitch(
      [&] {
        phone.startHunt({0, -1, -1}, {1, 0, 0}, {phone.sprite("Monster"), nullptr, nullptr});
      },
      [&] { return phone.flags().sceneState == "Game" && phone.curtainOpen() && phone.inProgress(); });
  EXPECT_GE(toHunt, 2.0);
  EXPECT_LE(toHunt, 3.0);
  EXPECT_TRUE(PlayerMovement::shared(phone.engine).gameStart);
  const double toHome = timeSwitch([&] { phone.ui->loadHomeScreen(false); },
                                   [&] { return phone.flags().sceneState == "Home" && phone.curtainOpen(); });
  EXPECT_GE(toHome, 2.0);
  EXPECT_LE(toHome, 3.0);
}

TEST(HuntCurtain, TheWayHomeUnloadsTheMapAndStopsHuntInput) {
  HuntPhone phone("way-home");
  ASSERT_TRUE(phone.boot());
  phone.startHunt({0, -1, -1}, {1, 0, 0}, {phone.sprite("Monster"), nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  ASSERT_TRUE(phone.environment->gamePlay);
  phone.ui->loadHomeScreen(false);
  // No frame has run since loadHomeScreen, so input and player status must be reset by the call
  // itself, not later behind the curtain.
  EXPECT_FALSE(PlayerMovement::shared(phone.engine).gameStart);
  EXPECT_EQ(phone.player()->getStatus(), 0);
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.flags().sceneState == "Home" && phone.curtainOpen(); }, 900));
  EXPECT_FALSE(phone.environment->gamePlay);
  EXPECT_FALSE(phone.ui->curtain().gamePlayUI->activeSelf());
  ASSERT_NE(phone.ui->curtain().home.get(), nullptr);
  EXPECT_TRUE(phone.hub()->gameObject().activeInHierarchy());
  EXPECT_TRUE(phone.network->isServerActive());  // the host stays the host
}

TEST(HuntCurtain, ATutorialHuntHandsOverToTheTutorialInsteadOfLiveInput) {
  HuntPhone phone("tutorial");
  ASSERT_TRUE(phone.boot());
  progressionManager::shared(phone.engine).tutorialInprogress = true;
  // Capturing starts before the hunt does, so a line logged during startHunt is caught too.
  log::LogCapture logs;
  phone.startHunt({-1, -1, -1}, {0, 0, 0}, {nullptr, nullptr, nullptr});
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.flags().sceneState == "Game"; }, 900));
  EXPECT_TRUE(logs.contains("tutorial start"));
  EXPECT_FALSE(PlayerMovement::shared(phone.engine).gameStart);
}

// Per-frame fades: at a low frame rate the fade-in is still rising when the boot curtain opens;
// the fade-out that follows must still bring the loading sound to silence and stop it.
TEST(HuntCurtain, TheLoadingSoundFadesOutEvenAtALowFrameRate) {
  HuntPhone phone("slow-frames");
  auto* sound = phone.ui->getComponent<AudioSource>();
  ASSERT_NE(sound, nullptr);
  bool played = false;
  // boot() is not used here, because the test has to choose the frame length itself: 400 frames of
  // 0.05 s make 20 seconds, long enough for the boot curtain to open and the fade to end.
  for (int i = 0; i < 400; ++i) {
    phone.engine.frame(0.05f);
    // Remembers that the sound was audible at some point; without this, the silence checked at the
    // end would also pass for a sound that never played.
    played = played || (sound->isPlaying() && sound->volume() > 0.1f);
  }
  EXPECT_TRUE(played);
  ASSERT_TRUE(phone.curtainOpen());
  EXPECT_FLOAT_EQ(sound->volume(), 0.0f);
  EXPECT_FALSE(sound->isPlaying());
}

TEST(HuntCurtain, TheMapAmbienceFadesInOverTheHuntAndOutOnTheWayHome) {
  HuntPhone phone("ambience");
  ASSERT_TRUE(phone.boot());
  phone.startHunt({0, -1, -1}, {1, 0, 0}, {phone.sprite("Monster"), nullptr, nullptr});
  ASSERT_TRUE(phone.huntRunning());
  EnvironmentState* state = phone.environment->state.get();
  ASSERT_NE(state, nullptr);
  phone.engine.runFrames(200);
  EXPECT_NEAR(state->ambiance->volume(), 0.3f, 0.0021f);
  // Going home while the ambience is still rising: the fade-out replaces the fade-in.
  state->ambiance->setVolume(0.1f);
  // Both calls come with no frame between them. If the fade-in kept running beside the fade-out,
  // the volume could not be relied on to settle at 0.
  state->startAmbiance();
  state->endAmbiance();
  phone.engine.runFrames(200);
  EXPECT_FLOAT_EQ(state->ambiance->volume(), 0.0f);
}

}  // namespace
}  // namespace tf::test
