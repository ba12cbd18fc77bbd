#pragma once
// One rewarded advert of an advert service: loaded once, shown once. Destroying it drops its
// handlers at once, also from inside one of them.
#include "engine/services/AdRequest.h"

namespace tf {

class RewardedAdvert {
 public:
  virtual ~RewardedAdvert() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

}  // namespace tf
