#pragma once
// The saved profile record: 28 members in the order the save file holds them.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tf {

struct PlayerData {
  using Text = std::optional<std::string>;  // the file can hold a null string
  using IntMap = std::optional<std::map<int, int>>;

  Text playername;
  Text customerId;
  float soundvolume = 0;
  int equipedArmor = 0;
  int equipedWeapon = 0;
  int languageIndex = 0;
  int tutorialState = 0;
  std::vector<int> armorOWned;
  std::vector<int> weaponOwned;
  std::vector<int> skillsOwned;
  std::vector<int> skillsEquipped;
  std::vector<int> itemsEquipped;
  std::vector<int> itemsOwned;
  std::vector<int> craftableItm;
  std::vector<int> craftableWpn;
  std::vector<int> craftableArmor;
  std::vector<Text> huntsearch;
  std::vector<Text> dailyHunts;
  std::vector<Text> promotitems;
  IntMap materialOwned;
  IntMap baitOwned;
  std::vector<int> map1AvaHunt, map2AvaHunt, map3AvaHunt, map4AvaHunt, map5AvaHunt, map6AvaHunt, map7AvaHunt;

  bool operator==(const PlayerData&) const = default;
};

}  // namespace tf
