#pragma once
// Handlers of one rewarded advert. The service calls them on the main thread, from its own
// step of a later frame, never from inside load() or show(). Empty handlers are skipped.
#include "engine/services/AdReward.h"

#include <functional>
#include <string>

namespace tf {

struct RewardedAdvertEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(const AdReward&)> earnedReward;
  std::function<void()> closed;
};

}  // namespace tf
