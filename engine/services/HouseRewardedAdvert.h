#pragma once
// The handle the house advert service gives out for one rewarded advert.
#include "engine/services/RewardedAdvert.h"

#include <memory>

namespace tf {

struct HouseAdvertState;

class HouseRewardedAdvert final : public RewardedAdvert {
 public:
  explicit HouseRewardedAdvert(std::shared_ptr<HouseAdvertState> state);
  ~HouseRewardedAdvert() override;

  void load(const AdRequest& request) override;
  bool isLoaded() const override;
  void show() override;

 private:
  std::shared_ptr<HouseAdvertState> state_;
};

}  // namespace tf
