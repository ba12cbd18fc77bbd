/*
 * Steps an Engine by hand through the life of a rewarded advert (load, show, countdown, reward,
 * close) and compares the full list of events it reports, in order. The fixture's service makes
 * adverts whose handlers append to one recorder, while the card on screen is looked up in the
 * scene. Delays and countdowns move on only as frames run, so the frame counts in each test are
 * its clock. A test loads an advert before showing it, unless the refusal is what it checks.
 */
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/Adverts.h"
#include "engine/services/HouseAdvertCard.h"
#include "engine/services/HouseAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tf {
namespace {

// The handlers keep this recorder's address, so it must stay in place and outlive the adverts that
// report to it. The tests hold their adverts as locals, which are gone before the fixture's
// members.
struct Recorder {
  std::vector<std::string> seen;
  RewardedAdvertEvents events() {
    RewardedAdvertEvents e;
    e.loaded = [this] { seen.push_back("loaded"); };
    e.failedToLoad = [this](const std::string& m) { seen.push_back("failedToLoad:" + m); };
    e.opening = [this] { seen.push_back("opening"); };
    e.failedToShow = [this](const std::string& m) { seen.push_back("failedToShow:" + m); };
    e.earnedReward = [this](const AdReward& r) { seen.push_back("reward:" + r.type); };
    e.closed = [this] { seen.push_back("closed"); };
    return e;
  }
};

using Seen = std::vector<std::string>;

struct HouseAdvertTest : ::testing::Test {
  // Must stay above service, whose initialiser takes it: members are built in the order they are
  // declared.
  Engine engine{[] {
    EngineConfig c;
    c.seed = 1;
    c.frameTime = 0.1f;  // ten frames a second keeps the timings easy to read
    return c;
  }()};
  // A load takes 1 s and the reward 5 s, so about 10 and 50 frames here. The braces in the third
  // text are replaced by the seconds left.
  HouseAdvertService service{
      engine, HouseAdvertSettings{1.0f, 5.0f, true}, {"Title", "Message", "Reward in {}", "Earned"}};
  Recorder rec;

  // Null when no card is on show. The card goes away on closing, so look it up again after running
  // frames instead of keeping the pointer.
  HouseAdvertCard* card() { return engine.scene().findObjectOfType<HouseAdvertCard>(); }

  // Leaves "loaded" as the first entry in rec.seen, which is why the lists expected by its callers
  // begin with it.
  std::unique_ptr<RewardedAdvert> loadedAdvert() {
    auto ad = service.createRewarded("house", rec.events());
    ad->load({});
    engine.runUntil([&] { return ad->isLoaded(); }, 100);
    return ad;
  }
};

TEST_F(HouseAdvertTest, LoadsAfterTheDelayAndNeverInTheSameFrame) {
  auto ad = service.createRewarded("house", rec.events());
  ad->load({});
  EXPECT_FALSE(ad->isLoaded());
  engine.runFrames(9);  // 0.8 s of delay counted after the frame that asked
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_TRUE(rec.seen.empty());
  // Twelve frames in all: the one that does not count, ten of 0.1 s for the delay, and one to
  // spare.
  engine.runFrames(3);
  EXPECT_TRUE(ad->isLoaded());
  EXPECT_EQ(rec.seen, Seen{"loaded"});
}

TEST_F(HouseAdvertTest, WatchedToTheEndEarnsTheRewardThenReportsTheClose) {
  auto ad = loadedAdvert();
  ad->show();
  EXPECT_EQ(card(), nullptr);  // the service answers on its next step, not inside show()
  engine.frame();
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->shownSeconds(), 5);
  EXPECT_FALSE(ad->isLoaded());  // an advert shows once
  // 3.1 s of the 5 have gone, and the 1.9 s left are shown as 2.
  engine.runFrames(31);
  EXPECT_EQ(card()->shownSeconds(), 2);
  EXPECT_EQ(card()->gameObject().find("Countdown")->getComponent<Text>()->text(), "Reward in 2");
  EXPECT_EQ(rec.seen, (Seen{"loaded", "opening"}));
  // Now 51 frames after the first, just past the 5 s. The reward is reported but the card stays up
  // until it is closed, so "closed" is not in the list yet.
  engine.runFrames(20);
  EXPECT_EQ(rec.seen, (Seen{"loaded", "opening", "reward:Reward"}));
  EXPECT_TRUE(card()->rewardShown());
  EXPECT_EQ(card()->gameObject().find("Countdown")->getComponent<Text>()->text(), "Earned");
  card()->closeControl()->getComponent<Button>()->click();  // the card's own close control
  engine.runFrames(2);
  EXPECT_EQ(rec.seen, (Seen{"loaded", "opening", "reward:Reward", "closed"}));
  EXPECT_EQ(card(), nullptr);
}

TEST_F(HouseAdvertTest, ClosingEarlyReportsTheCloseWithoutReward) {
  auto ad = loadedAdvert();
  ad->show();
  engine.runFrames(20);
  ASSERT_NE(card(), nullptr);
  card()->close();
  // Together with the 20 frames before the close this is 8 s, well past the countdown, so a reward
  // still pending would show up in the list.
  engine.runFrames(60);
  EXPECT_EQ(rec.seen, (Seen{"loaded", "opening", "closed"}));
  EXPECT_EQ(card(), nullptr);
}

TEST_F(HouseAdvertTest, ACardDestroyedByOthersCountsAsClosed) {
  auto ad = loadedAdvert();
  ad->show();
  engine.runFrames(2);
  ASSERT_NE(card(), nullptr);
  // Goes round the card's own close(), yet the owner must still hear "closed" or it would wait for
  // an advert that is gone.
  engine.scene().destroy(card()->gameObject());
  engine.runFrames(2);
  EXPECT_EQ(rec.seen, (Seen{"loaded", "opening", "closed"}));
}

TEST_F(HouseAdvertTest, RefusesToShowWhatIsNotLoaded) {
  auto ad = service.createRewarded("house", rec.events());
  ad->show();
  ad->load({});
  // The first refusal is for an advert with no load asked for, this one for a load still inside
  // its 1 s delay. Both give the same message.
  ad->show();
  engine.frame();
  EXPECT_EQ(rec.seen,
            (Seen{"failedToShow:the house advert is not loaded", "failedToShow:the house advert is not loaded"}));
  EXPECT_EQ(card(), nullptr);
}

TEST_F(HouseAdvertTest, AnUnavailableAdvertFailsToLoad) {
  service.settings().available = false;
  auto ad = service.createRewarded("house", rec.events());
  ad->load({});
  // 2 s is twice the load delay, so the advert has really failed and is not just still loading.
  engine.runFrames(20);
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_EQ(rec.seen, Seen{"failedToLoad:no house advert available"});
}

TEST_F(HouseAdvertTest, CountsDownWhileTheGameIsPaused) {
  auto ad = loadedAdvert();
  // Set after loading, so only the countdown runs at scale 0. The reward arriving within 5.5 s
  // shows that the card does not count scaled time.
  engine.time().setTimeScale(0);
  ad->show();
  engine.runFrames(55);
  EXPECT_EQ(rec.seen, (Seen{"loaded", "opening", "reward:Reward"}));
}

// The owner's usual reply to a close: drop the spent advert and load a fresh one, from inside
// the handler of the advert being dropped.
TEST_F(HouseAdvertTest, AHandlerMayReplaceItsOwnAdvert) {
  std::unique_ptr<RewardedAdvert> current;
  int loads = 0, closes = 0;
  // A std::function because the closed handler inside it has to call it again by name.
  std::function<void()> makeNew = [&] {
    RewardedAdvertEvents e;
    e.loaded = [&] { ++loads; };
    e.closed = [&] {
      ++closes;
      // Assigning to current destroys the advert whose handler is running, and the handler's
      // captures may go with it. Keep this call last, so that nothing captured is used after it.
      makeNew();
    };
    current = service.createRewarded("house", std::move(e));
    current->load({});
  };
  makeNew();
  engine.runUntil([&] { return current->isLoaded(); }, 100);
  current->show();
  engine.runFrames(3);
  ASSERT_NE(card(), nullptr);
  card()->close();
  // One load for the first advert and one for its replacement.
  engine.runUntil([&] { return loads == 2; }, 100);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(current->isLoaded());
}

TEST_F(HouseAdvertTest, DroppedAdvertsSendNothingMore) {
  auto ad = service.createRewarded("house", rec.events());
  ad->load({});
  engine.runFrames(3);
  // Only 0.3 s into the 1 s delay, so the load is still pending when the advert goes. The 30
  // frames that follow run past the moment it would have reported.
  ad.reset();
  engine.runFrames(30);
  EXPECT_TRUE(rec.seen.empty());
}

TEST(Adverts, TheHouseServiceIsTheDefaultAndInitialisesOnALaterFrame) {
  Engine engine;
  bool ready = false;
  Adverts::service(engine).initialize([&] { ready = true; });
  EXPECT_FALSE(ready);
  engine.frame();
  EXPECT_TRUE(ready);
  // No service was set on this engine, so the type found here is the default one.
  EXPECT_NE(dynamic_cast<HouseAdvertService*>(&Adverts::service(engine)), nullptr);
}

}  // namespace
}  // namespace tf
