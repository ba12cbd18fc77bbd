#pragma once
// The profile a first run starts with.
#include "engine/time/DateTime.h"
#include "game/data/PlayerData.h"

namespace tf {

class ProfileDefaults {
 public:
  static constexpr int kMoneyKey = 327;
  static constexpr int kDailyHuntSlots = 3;
  static constexpr int kPromotionSlots = 6;

  // Renewal times lie a day before utcNow, so every slot is due on the first visit.
  static PlayerData newProfile(DateTime utcNow);
};

}  // namespace tf
