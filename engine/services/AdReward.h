#pragma once
// The reward an advert service reports when the player watched a rewarded advert to the end.
#include <string>

namespace tf {

struct AdReward {
  std::string type;
  double amount = 0;
};

}  // namespace tf
