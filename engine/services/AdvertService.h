#pragma once
// The rewarded-advert service of the platform. A desktop build uses the house advert; a mobile
// build installs its own implementation through Adverts::install.
#include "engine/services/RewardedAdvert.h"
#include "engine/services/RewardedAdvertEvents.h"

#include <functional>
#include <memory>
#include <string>

namespace tf {

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  // done runs on the main thread once the service is ready.
  virtual void initialize(std::function<void()> done) = 0;
  virtual std::unique_ptr<RewardedAdvert> createRewarded(const std::string& unitId, RewardedAdvertEvents events) = 0;
};

}  // namespace tf
