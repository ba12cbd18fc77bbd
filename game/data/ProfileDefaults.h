#pragma once
// The profile a first run starts with.
#include "engine/time/DateTime.h"
#include "game/data/PlayerData.h"

namespace tf {

namespace ProfileDefaults {

inline constexpr int kMoneyKey = 327;
inline constexpr int kDailyHuntSlots = 3;
inline constexpr int kPromotionSlots = 6;
inline constexpr int kStarterEquipment = 0;  // armour and bow
inline constexpr int kFirstLanguage = 1;

// Renewal times lie a day before utcNow, so every slot is due on the first visit.
PlayerData newProfile(DateTime utcNow);

}  // namespace ProfileDefaults
}  // namespace tf
