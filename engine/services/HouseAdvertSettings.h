#pragma once
// Tuning of the desktop house advert.
namespace tf {

struct HouseAdvertSettings {
  float loadDelay = 1.0f;  // seconds from load() to the loaded event
  float length = 5.0f;     // seconds the card must stay open to earn the reward
  bool available = true;   // false: every load fails, as with no advert to fill the slot
};

}  // namespace tf
