/*
 * Builds the first profile from fixed values and the given time; members not set here, such as the
 * skill lists and the maps' hunts, stay empty.
 */
#include "game/data/ProfileDefaults.h"

namespace tf {

PlayerData ProfileDefaults::newProfile(DateTime utcNow) {
  PlayerData d;
  d.playername = "-";
  d.customerId = "-";
  d.soundvolume = 0.7f;
  d.equipedArmor = kStarterEquipment;
  d.equipedWeapon = kStarterEquipment;
  d.languageIndex = kFirstLanguage;
  d.tutorialState = 0;
  d.armorOWned = {0};
  d.weaponOwned = {0};
  d.itemsEquipped = {-1, -1, -1};
  d.itemsOwned = {506};
  d.craftableItm = {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 15};
  // Has the code|date-time form that RenewalSlot::parse reads, with -1 as its code, and fills the
  // daily-hunt and promotion slots alike.
  const std::string due = "-1|" + utcNow.addDays(-1).toString();
  d.dailyHunts.assign(kDailyHuntSlots, due);
  d.promotitems.assign(kPromotionSlots, due);
  d.materialOwned = std::map<int, int>{{kMoneyKey, 500}};
  d.baitOwned = std::map<int, int>{{3, 1}};
  return d;
}

}  // namespace tf
