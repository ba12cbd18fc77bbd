#pragma once
// Keeps one rewarded advert loaded, shows it on request and reports the outcome through two
// class-wide flags that the waiting screens poll (the revive, the promoted shop item).
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace tf {

class RewardedAdvert;

class AdsManager : public Component {
 public:
  // Class-wide outcome flags of one running game.
  struct Shared {
    bool rewardedAdFinished = false;  // the player earned the reward
    bool reviveCancel = false;        // the advert closed or failed to show
  };
  static Shared& shared(Engine& engine);

  std::unique_ptr<RewardedAdvert> rewardedAd;
  std::string rewardedUnitId = "house-rewarded";  // the advert service's unit for rewarded adverts

  AdsManager();
  ~AdsManager() override;

  void reflect(Reflector& r) override;
  void start() override;

  void CreateAndLoadRewardedAd();
  // An advert that shows pauses the game, as a phone's advert does, until it closes.
  void ShowRewardedAd();
  bool isloadedReward() const;
  bool showing() const { return showing_; }  // an advert is up

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

 private:
  void endShowing();

  bool showing_ = false;
  float scaleBefore_ = 1;  // the time scale the advert paused
};

}  // namespace tf
