#pragma once
// The player entity, one networked component per player copy. This file holds the profile
// side: the saved fields, loading and saving them (local player only), and the profile
// operations other screens call. Combat vitals and equipment statistics join it later.
#include "engine/net/NetworkedComponent.h"
#include "engine/time/DateTime.h"
#include "game/core/PlayerData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf {

class Prefab;

class PlayerState : public net::NetworkedComponent {
 public:
  using Text = PlayerData::Text;
  using IntMap = PlayerData::IntMap;

  // Profile fields (saved as PlayerData).
  Text playerName;
  Text customerId;
  float soundvolume = 0;
  int equipedArmor = 0;
  int equipedWeapon = 0;
  int languageindex = 1;
  int tutorialState = 0;
  std::vector<int> armorOWned, weaponOwned, skillsOwned, skillsEquipped, itemsEquipped, itemsOwned;
  std::vector<int> craftableitm, craftableWpn, craftableArmor;
  std::vector<Text> huntSearch;
  std::vector<Text> DailyHunt;
  std::vector<Text> promotedItems;
  IntMap materialowned;  // absent until a profile is loaded: such a copy is never saved
  IntMap baitOwned;
  std::vector<int> map1AvaHunt, map2AvaHunt, map3AvaHunt, map4AvaHunt, map5AvaHunt, map6AvaHunt, map7AvaHunt;

  // The player's "now" for daily hunts and promotions; the minimum until server time arrives.
  DateTime currentTime = DateTime::minValue();
  int readyStatus = 0;

  // The worn equipment's templates (the bow's arrow and charge effect with it).
  std::shared_ptr<const Prefab> armor, weapon, arrow, charge;

  void onStartLocalPlayer() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  void loadData();
  void SaveState();
  void setPlayerEquipmment();
  void loadArmor(const std::string& currentArmor, int index, int level);
  void loadWeapon(const std::string& currentWeapon, const std::string& currentArrow, const std::string& currentCharge,
                  int index, int level);
  void addMaterialOwned(const std::vector<int>& indexes, const std::vector<int>& number, int money);
  void addCraftable(int index);

  PlayerData toData() const;
  void fromData(PlayerData data);

 private:
  Routine clockRoutine();
  GameObject& wear(const Prefab& piece, Ref<GameObject>& worn, int childPosition);

  Ref<GameObject> wornArmor_, wornWeapon_;
};

}  // namespace tf
