#include "tests/game/huntflow/HuntPhone.h"

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

struct SoloDeath : ::testing::Test {
  void start(HuntPhone& phone) {
    ASSERT_TRUE(phone.boot());
    phone.startHunt({0, -1, -1}, {1, 0, 0}, {phone.sprite("Monster"), nullptr, nullptr});
    ASSERT_TRUE(phone.huntRunning());
  }
  // Runs to the end of the next physics step, where the death test is made.
  static void physicsStep(HuntPhone& phone) {
    const auto before = phone.engine.time().fixedStepCount();
    while (phone.engine.time().fixedStepCount() == before) phone.engine.frame();
  }
  static void die(HuntPhone& phone) {
    phone.player()->vitals().HP = 0;
    physicsStep(phone);
  }
  static bool failed(HuntPhone& phone) {
    return phone.menu().failedPanel->gameObject().activeSelf() && !phone.inProgress();
  }
  static bool reviveOffered(HuntPhone& phone) { return phone.menu().revivePanel->gameObject().activeSelf(); }
  // A hunt whose one target is at a twentieth of its hit points, an advert loaded, the hunter down.
  void offerRevive(HuntPhone& phone) {
    start(phone);
    ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));
    phone.addMonster("Monster", 100, 5, true);
    die(phone);
    ASSERT_TRUE(reviveOffered(phone));
  }
  // Accepts the offer and waits for the advert to come up.
  static void watch(HuntPhone& phone) {
    reviveButton(phone, 1).click();
    ASSERT_TRUE(phone.engine.runUntil([&] { return phone.advertCard() != nullptr; }, 30));
  }
  static Button& reviveButton(HuntPhone& phone, int child) {
    return *phone.menu().revivePanel->gameObject().child(static_cast<std::size_t>(child))->getComponent<Button>();
  }
};

TEST_F(SoloDeath, WithNoAdvertLoadedTheHuntFailsAtOnce) {
  HuntPhone phone("no-advert", {0.5f, 3.0f, false});
  start(phone);
  phone.addMonster("Monster", 100, 5, true);
  ASSERT_FALSE(phone.ads->isloadedReward());
  die(phone);
  EXPECT_TRUE(failed(phone));
  EXPECT_FALSE(reviveOffered(phone));
  EXPECT_FALSE(phone.ui->alive);
  EXPECT_EQ(phone.ui->inGameUISoundSource->clip(), phone.ui->inGameUIsounds[3]);
}

TEST_F(SoloDeath, WithAnAdvertButEveryTargetAboveATenthTheHuntFailsAtOnce) {
  HuntPhone phone("targets-healthy");
  start(phone);
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));
  phone.addMonster("Monster", 100, 11, true);
  phone.addMonster("OtherMonster", 100, 2, false);  // nearly down, but not a target
  die(phone);
  EXPECT_TRUE(failed(phone));
  EXPECT_FALSE(reviveOffered(phone));
}

TEST_F(SoloDeath, ATargetAtATenthOffersOneReviveThroughAWatchedAdvert) {
  HuntPhone phone("revive");
  start(phone);
  phone.player()->languageindex = 3;
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));
  phone.addMonster("OtherMonster", 100, 50, false);
  phone.addMonster("Monster", 200, 20, true);
  die(phone);
  ASSERT_TRUE(reviveOffered(phone));
  EXPECT_FALSE(phone.ui->alive);
  EXPECT_TRUE(phone.inProgress());
  auto* offer = phone.menu().revivePanel->gameObject().child(0)->getComponent<Text>();
  EXPECT_EQ(offer->text(), phone.ui->reviveText[2]);
  physicsStep(phone);  // the dead player waits for the choice
  EXPECT_TRUE(reviveOffered(phone));

  reviveButton(phone, 1).click();
  EXPECT_FALSE(reviveOffered(phone));
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ui->revived; }, 600));
  EXPECT_TRUE(phone.ui->alive);
  EXPECT_EQ(phone.player()->vitals().HP, 100);
  EXPECT_EQ(phone.player()->vitals().RecoverableHP, 100);
  EXPECT_TRUE(phone.inProgress());
  ASSERT_NE(phone.advertCard(), nullptr);
  phone.advertCard()->close();
  phone.engine.runFrames(5);
  EXPECT_TRUE(phone.inProgress());  // the close after a reward changes nothing
  EXPECT_TRUE(AdsManager::shared(phone.engine).reviveCancel);
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));

  die(phone);  // the revive of this hunt is spent
  EXPECT_TRUE(failed(phone));
  EXPECT_FALSE(reviveOffered(phone));
}

TEST_F(SoloDeath, ClosingTheAdvertEarlyFailsTheHunt) {
  HuntPhone phone("advert-closed");
  start(phone);
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));
  phone.addMonster("Monster", 100, 10, true);
  die(phone);
  ASSERT_TRUE(reviveOffered(phone));
  reviveButton(phone, 1).click();
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.advertCard() != nullptr; }, 30));
  phone.engine.runFrames(30);  // a second of a three-second advert
  phone.advertCard()->close();
  ASSERT_TRUE(phone.engine.runUntil([&] { return failed(phone); }, 30));
  EXPECT_FALSE(phone.ui->revived);
  EXPECT_EQ(phone.player()->vitals().HP, 0);
}

TEST_F(SoloDeath, DecliningTheReviveFailsTheHunt) {
  HuntPhone phone("revive-declined");
  start(phone);
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ads->isloadedReward(); }, 120));
  phone.addMonster("Monster", 100, 1, true);
  die(phone);
  ASSERT_TRUE(reviveOffered(phone));
  reviveButton(phone, 2).click();
  EXPECT_TRUE(failed(phone));
  EXPECT_FALSE(reviveOffered(phone));
  EXPECT_EQ(phone.advertCard(), nullptr);
}

// The advert was lost between the offer and the tap (a new one is still loading): the revive is
// refused as a decline is, not left waiting for an advert that never shows.
TEST_F(SoloDeath, AReviveWithNoAdvertToShowIsRefusedAsADeclineIs) {
  HuntPhone phone("revive-unloaded");
  offerRevive(phone);
  phone.ads->CreateAndLoadRewardedAd();
  ASSERT_FALSE(phone.ads->isloadedReward());
  reviveButton(phone, 1).click();
  EXPECT_TRUE(failed(phone));
  EXPECT_FALSE(reviveOffered(phone));
  phone.engine.runFrames(120);  // the new advert loads meanwhile; nothing more comes of the revive
  EXPECT_EQ(phone.advertCard(), nullptr);
  EXPECT_FALSE(phone.ui->revived);
  EXPECT_EQ(phone.player()->vitals().HP, 0);
}

// A revive still waiting when the hunt is left ends there: a reward earned later (the shop's)
// does not bring a hunter back at home.
TEST_F(SoloDeath, TheReviveWaitEndsOnTheWayHome) {
  HuntPhone phone("revive-home");
  offerRevive(phone);
  watch(phone);
  phone.ui->loadHomeScreen(false);
  AdsManager::shared(phone.engine).rewardedAdFinished = true;
  phone.engine.runFrames(5);
  EXPECT_FALSE(phone.ui->revived);
  EXPECT_FALSE(phone.ui->alive);
}

// The revive offer and its advert cover the hunt: no pause control under them, the hunt stands
// still while the advert shows, and the control is back once the hunter is.
TEST_F(SoloDeath, TheReviveAndItsAdvertHideThePauseControlAndTheAdvertPausesTheHunt) {
  HuntPhone phone("revive-overlays");
  offerRevive(phone);
  GameObject& pause = *phone.ui->curtain().gamePlayUI->find("Pause");
  phone.engine.frame();
  EXPECT_FALSE(pause.activeSelf());
  EXPECT_EQ(phone.engine.time().timeScale(), 1.0f);  // the offer alone does not stop the hunt
  watch(phone);
  const double gameTime = phone.engine.time().time();
  phone.engine.runFrames(60);
  EXPECT_FALSE(pause.activeSelf());
  EXPECT_EQ(phone.engine.time().timeScale(), 0.0f);
  EXPECT_EQ(phone.engine.time().time(), gameTime);
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.ui->revived; }, 600));
  phone.advertCard()->close();
  phone.engine.runFrames(2);
  EXPECT_EQ(phone.engine.time().timeScale(), 1.0f);
  EXPECT_TRUE(pause.activeSelf());
  EXPECT_GT(phone.engine.time().time(), gameTime);
}

// The failure banner folds into the result screen of a lost hunt; its home control goes home.
TEST_F(SoloDeath, TheLossBannerOpensTheResultScreenWhoseHomeControlGoesHome) {
  HuntPhone phone("loss-screen", {0.5f, 3.0f, false});
  start(phone);
  die(phone);
  IngameMenu& menu = phone.menu();
  ASSERT_TRUE(phone.engine.runUntil([&] { return menu.gameObject().activeSelf(); }, 400));
  EXPECT_FALSE(menu.failedPanel->gameObject().activeSelf());
  EXPECT_TRUE(menu.home->gameObject().activeSelf());
  EXPECT_FALSE(menu.quit->gameObject().activeSelf());
  EXPECT_FALSE(menu.moneyDisplay->gameObject().activeSelf());
  menu.home->click();
  EXPECT_FALSE(menu.gameObject().activeSelf());
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.flags().sceneState == "Home" && phone.curtainOpen(); }, 900));
  EXPECT_EQ(phone.player()->vitals().HP, 100);  // the map's unload resets the player
}

TEST_F(SoloDeath, PauseStopsTimeAndQuitLeavesTheHuntRunningAgain) {
  HuntPhone phone("pause");
  start(phone);
  phone.menu().monsterHuntered(phone.sprite("OtherMonster"), {3, 3}, 40);  // gathered, never paid
  const auto owned = *phone.player()->materialowned;
  GameObject& hud = *phone.ui->curtain().gamePlayUI;
  hud.find("Pause")->getComponent<Button>()->click();
  EXPECT_EQ(phone.engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(phone.menu().gameObject().activeSelf());
  EXPECT_TRUE(phone.menu().quit->gameObject().activeSelf());
  phone.menu().quit->click();
  EXPECT_EQ(phone.engine.time().timeScale(), 1.0f);
  ASSERT_TRUE(phone.engine.runUntil([&] { return phone.flags().sceneState == "Home" && phone.curtainOpen(); }, 900));
  EXPECT_EQ(*phone.player()->materialowned, owned);  // quitting pays nothing
}

}  // namespace
}  // namespace tf::test
