/*
 * Runs the cycle of a rewarded advert: load, show with the game paused, report, load the next.
 * start creates the first advert, and its handlers lead back into this class, where closing one
 * creates its successor. Results go into the shared flags of the engine, which this class sets but
 * does not reset.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Adverts.h"
#include "engine/time/Time.h"

namespace tf {

AdsManager::Shared& AdsManager::shared(Engine& engine) { return engine.slot<Shared>(); }

// Defined here because the header only forward-declares RewardedAdvert, and unique_ptr needs the
// full type to delete it.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::reflect(Reflector& r) { r.field("rewardedUnitId", rewardedUnitId); }

void AdsManager::start() {
  Adverts::service(engine()).initialize([] {});
  CreateAndLoadRewardedAd();
}

void AdsManager::CreateAndLoadRewardedAd() {
  RewardedAdvertEvents e;
  // The handlers capture this, so the advert must not outlive the component; the owning member
  // ties them together.
  e.loaded = [this] { HandleRewardedAdLoaded(); };
  e.failedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
  e.opening = [this] { HandleRewardedAdOpening(); };
  e.failedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
  e.earnedReward = [this](const AdReward&) { HandleUserEarnedReward(); };
  e.closed = [this] { HandleRewardedAdClosed(); };
  // The previous advert goes with its handlers: at most one exists at a time.
  rewardedAd = Adverts::service(engine()).createRewarded(rewardedUnitId, std::move(e));
  rewardedAd->load(AdRequest{});
}

void AdsManager::ShowRewardedAd() {
  log::info("show reward ad");
  if (isloadedReward()) {
    // A second call during an advert would otherwise save the paused scale of 0, and the game
    // would stay frozen after closing.
    if (!showing_) scaleBefore_ = time().timeScale();
    showing_ = true;
    time().setTimeScale(0);
    rewardedAd->show();
  } else {
    log::info("reward ad not loaded");
  }
}

void AdsManager::endShowing() {
  // Does nothing unless an advert is up, so a stray event cannot overwrite the time scale.
  if (!showing_) return;
  showing_ = false;
  time().setTimeScale(scaleBefore_);
}

bool AdsManager::isloadedReward() const { return rewardedAd && rewardedAd->isLoaded(); }

void AdsManager::HandleRewardedAdLoaded() { log::info("HandleRewardedAdLoaded event received"); }

void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  log::info("HandleRewardedAdFailedToLoad event received with message: {}", message);
}

void AdsManager::HandleRewardedAdOpening() { log::info("HandleRewardedAdOpening event received"); }

void AdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
  log::info("HandleRewardedAdFailedToShow event received with message: {}", message);
  endShowing();
  shared(engine()).reviveCancel = true;
}

// Only records the reward; the game stays paused until the advert closes.
void AdsManager::HandleUserEarnedReward() { shared(engine()).rewardedAdFinished = true; }

void AdsManager::HandleRewardedAdClosed() {
  log::info("HandleRewardedAdClosed event received");
  endShowing();
  CreateAndLoadRewardedAd();
  // Set after an earned reward too, so both flags can be true and reviveCancel alone does not mean
  // that no reward was earned.
  shared(engine()).reviveCancel = true;
}

}  // namespace tf
