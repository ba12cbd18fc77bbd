/*
 * Checks how the adverts manager turns an advert service's callbacks into log lines and two
 * outcome flags shared through the engine. Most tests install a scripted service: the manager asks
 * it for an advert, and the test then marks that advert loaded or fires its events by hand. The
 * last test runs the house advert service over real frames instead, from loading through reward
 * and close to the next advert.
 */
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Adverts.h"
#include "engine/services/HouseAdvertCard.h"
#include "engine/services/HouseAdvertService.h"
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tf {
namespace {

// An advert service the test drives by hand, as a phone's service would call back.
struct ScriptedAdverts : AdvertService {
  // The manager's side owns the advert, while the service keeps a bare pointer to it. The
  // destructor takes that pointer out of live, so the service has to outlive its adverts.
  struct Advert : RewardedAdvert {
    ScriptedAdverts* owner = nullptr;
    std::string unit;
    RewardedAdvertEvents events;
    bool loaded = false, loadAsked = false;
    int shows = 0;
    ~Advert() override { std::erase(owner->live, this); }
    void load(const AdRequest&) override { loadAsked = true; }
    bool isLoaded() const override { return loaded; }
    void show() override { ++shows; }
  };
  // In order of creation and not owned; current() takes the last and needs at least one.
  std::vector<Advert*> live;
  int initialised = 0;

  // The callback is dropped, so the manager must ask for its first advert without waiting to hear
  // that the service is ready.
  void initialize(std::function<void()>) override { ++initialised; }
  std::unique_ptr<RewardedAdvert> createRewarded(const std::string& unitId, RewardedAdvertEvents events) override {
    auto a = std::make_unique<Advert>();
    a->owner = this;
    a->unit = unitId;
    a->events = std::move(events);
    live.push_back(a.get());
    return a;
  }
  Advert& current() { return *live.back(); }
};

struct AdsManagerTest : ::testing::Test {
  Engine engine;
  ScriptedAdverts* service = nullptr;
  AdsManager* ads = nullptr;
  log::LogCapture logs;

  void SetUp() override {
    auto s = std::make_unique<ScriptedAdverts>();
    // Taken before the move, which hands the service to the engine and leaves s empty.
    service = s.get();
    Adverts::install(engine, std::move(s));
    ads = &engine.scene().createGameObject("Ads").addComponent<AdsManager>();
    // The id has to be set before the first frame, since the advert that exists when SetUp ends
    // must already carry it.
    ads->rewardedUnitId = "unit-7";
    engine.frame();
  }
  AdsManager::Shared& flags() { return AdsManager::shared(engine); }
};

TEST_F(AdsManagerTest, StartsTheServiceAndLoadsOneAdvert) {
  EXPECT_EQ(service->initialised, 1);
  ASSERT_EQ(service->live.size(), 1u);
  EXPECT_EQ(service->current().unit, "unit-7");
  EXPECT_TRUE(service->current().loadAsked);
  EXPECT_FALSE(ads->isloadedReward());
  service->current().loaded = true;
  EXPECT_TRUE(ads->isloadedReward());
}

TEST_F(AdsManagerTest, ShowingWhatIsNotLoadedOnlyLogs) {
  ads->ShowRewardedAd();
  EXPECT_TRUE(logs.contains("show reward ad"));
  EXPECT_TRUE(logs.contains("reward ad not loaded"));
  EXPECT_EQ(service->current().shows, 0);
  // Asking for an advert that is not loaded is no outcome: neither flag may change.
  EXPECT_FALSE(flags().rewardedAdFinished || flags().reviveCancel);
  service->current().loaded = true;
  ads->ShowRewardedAd();
  EXPECT_EQ(service->current().shows, 1);
}

TEST_F(AdsManagerTest, HandlersLogAndSetTheOutcomeFlags) {
  // This refers into the current advert, so closed() is not fired in this test: it would replace
  // the advert and leave e dangling.
  auto& e = service->current().events;
  e.loaded();
  e.failedToLoad("no fill");
  e.opening();
  EXPECT_TRUE(logs.contains("HandleRewardedAdLoaded event received"));
  EXPECT_TRUE(logs.contains("HandleRewardedAdFailedToLoad event received with message: no fill"));
  EXPECT_TRUE(logs.contains("HandleRewardedAdOpening event received"));
  EXPECT_FALSE(flags().rewardedAdFinished || flags().reviveCancel);
  e.failedToShow("busy");
  EXPECT_TRUE(logs.contains("HandleRewardedAdFailedToShow event received with message: busy"));
  EXPECT_TRUE(flags().reviveCancel);
  EXPECT_FALSE(flags().rewardedAdFinished);
  // The reward is fired after a failure to show, so it has to set its flag even with reviveCancel
  // already set.
  e.earnedReward(AdReward{"Reward", 1});
  EXPECT_TRUE(flags().rewardedAdFinished);
}

TEST_F(AdsManagerTest, AClosedAdvertIsReplacedByAFreshOne) {
  ScriptedAdverts::Advert* first = &service->current();
  first->events.closed();  // the old advert goes from inside its own handler
  EXPECT_TRUE(logs.contains("HandleRewardedAdClosed event received"));
  EXPECT_TRUE(flags().reviveCancel);
  // One entry means both halves happened: the old advert's destructor removed it, and its
  // replacement was added.
  ASSERT_EQ(service->live.size(), 1u);
  EXPECT_NE(&service->current(), first);
  EXPECT_TRUE(service->current().loadAsked);
}

// With the desktop house advert: watched to the end and closed, both flags are set.
TEST(AdsManagerHouse, AWatchedAndClosedAdvertSetsBothFlags) {
  EngineConfig c;
  c.frameTime = 0.1f;
  Engine engine(c);
  Adverts::install(engine, std::make_unique<HouseAdvertService>(engine, HouseAdvertSettings{0.5f, 2.0f, true}));
  auto& ads = engine.scene().createGameObject("Ads").addComponent<AdsManager>();
  ASSERT_TRUE(engine.runUntil([&] { return ads.isloadedReward(); }, 20));
  ads.ShowRewardedAd();
  // Looked up anew on each call, as the card is not in the scene until an advert is shown.
  auto card = [&] { return engine.scene().findObjectOfType<HouseAdvertCard>(); };
  ASSERT_TRUE(engine.runUntil([&] { return AdsManager::shared(engine).rewardedAdFinished; }, 40));
  // The reward arrives while the card is still open, so only the close below may set reviveCancel.
  EXPECT_FALSE(AdsManager::shared(engine).reviveCancel);
  ASSERT_NE(card(), nullptr);
  card()->close();
  engine.runFrames(2);
  EXPECT_TRUE(AdsManager::shared(engine).rewardedAdFinished);
  // Closing sets this even after an earned reward, so reviveCancel alone does not mean that the
  // reward was missed; rewardedAdFinished has to be read too.
  EXPECT_TRUE(AdsManager::shared(engine).reviveCancel);
  ASSERT_TRUE(engine.runUntil([&] { return ads.isloadedReward(); }, 20));  // the next one is ready
}

}  // namespace
}  // namespace tf
