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
  void ShowRewardedAd();
  bool isloadedReward() const;

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
};

}  // namespace tf
