#pragma once
// The player entity, one networked component per player copy: the saved profile fields,
// loading and saving them (local player only), the profile operations other screens call, the
// worn equipment and its statistics. Its vitals are a part of it.
#include "engine/math/Color.h"
#include "engine/net/NetworkedComponent.h"
#include "engine/time/DateTime.h"
#include "game/data/PlayerData.h"
#include "game/net/SyncedPlayer.h"
#include "game/player/EquipmentStatistics.h"
#include "game/player/PlayerVitals.h"
#include "game/services/CloudProfileOwner.h"
#include "game/services/backendManager.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf {

class EquipmentCatalogues;
class Prefab;
struct ArmorInfo;
struct WeaponInfo;

class PlayerState : public net::NetworkedComponent, public SyncedPlayer, public CloudProfileOwner {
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
  // The pause and quit save: the cloud copy of a registered player's profile, then the file.
  void saveEverywhere();
  // Hands the server's time to this player's clock, as long as the player is there.
  backendManager::SetTime serverTimeSetter();
  // The account side: the profile to and from the cloud, the account's name and identifier.
  PlayerData cloudProfile() const override { return toData(); }
  void takeCloudProfile(PlayerData profile) override;
  void setAccountName(const std::string& name) override { playerName = name; }
  void setAccountId(const std::string& id) override { customerId = id; }
  void setServerTime(DateTime time) override { currentTime = time; }
  void setPlayerEquipmment();
  void loadArmor(const std::string& currentArmor, int index, int level);
  void loadWeapon(const std::string& currentWeapon, const std::string& currentArrow, const std::string& currentCharge,
                  int index, int level);
  void addMaterialOwned(const std::vector<int>& indexes, const std::vector<int>& number, int money);
  void addCraftable(int index);

  PlayerData toData() const;
  void fromData(PlayerData data);

  std::vector<Ref<Transform>> skeleton;  // bones the worn parts bind to, by bone-code index

  void reflect(Reflector& r) override;

  // ---- Equipment statistics: derived from the worn armour, bow and skills, never saved ----
  EquipmentStatistics& stats() { return stats_; }
  const EquipmentStatistics& stats() const { return stats_; }

  void setPlayerState(const ArmorInfo& armorInfo, const WeaponInfo& weaponIfo, int armorLevel, int weaponLevel);
  // setPlayerState with the catalogue records of the worn armour and bow; false (and logged) when
  // the catalogues do not hold them, the statistics left as they were.
  bool applyWornStatistics(const EquipmentCatalogues& catalogues);
  std::array<float, 6> getStaminaCosts() const { return stats_.staminaCosts(); }
  void setStaminaCosts(const std::array<float, 6>& states) { stats_.setStaminaCosts(states); }
  std::array<float, 2> getChargeMovement() const { return {stats_.chargeRate, stats_.chargeLevel}; }
  void setChargeMovement(float rate, float level);
  void setDefenceAttibute(const std::array<int, 7>& states);
  void setHpAttributes(const std::array<float, 2>& states);
  void setDamageRelatedStates(const std::array<float, 13>& states);
  void setChargeInfo(const std::array<float, 6>& states);
  // The default outfit of a copy whose equipment is not known yet.
  void loadEquipment(const std::string& currentArmor, const std::string& currentWeapon, const std::string& currentArrow,
                     const Color& startC, const Color& endC, const Color& trajectory, const std::string& currentCharge,
                     const Color& chargecolor1, const Color& chargecolor2);
  GameObject& wearArmor(GameObject& armor);
  void uiToggle(const std::string& layer, float scale);
  // The skill codes in list order, each followed by "|".
  std::string skillText() const;
  // Every copy, as the network starts it on this peer: dress it and join the game's players.
  void onStartClient() override;
  // The arrow damage inputs at the moment of loosing, for a charge level and an arrow number.
  float getPlayerRawDamageExtra(int chargeLevel) const;
  std::array<float, 2> getPlayerCriticalInfo(int chargeLevel) const;
  std::array<float, 5> getPlayerElementalDamageExtra() const;  // fire, ice, thunder, dark, acid
  std::array<float, 2> getPlayerPosionInfo() const;
  float extraArrowDamage(int arrowNumber) const;
  std::array<float, 3> getChargeInfo(int chargeLevel) const;
  // ---- end of equipment statistics ----

  // Start of a hunt and revive: full vitals, and the movement's reset.
  void reset();

  // ---- ready status, carried to the other phones ----
  void setStatus(int input);
  int getStatus();
  // ---- end ----

  // ---- hunt flow: leaving the game's players ----
  // Host to every client: a co-op party leaves the hunt together with the host.
  net::ClientCall<> RpcClientQuit{*this, "RpcClientQuit", &PlayerState::onClientQuit};
  void onClientQuit();
  void onDestroy() override;
  // What the owner's phone reported, on this phone's copy.
  void fallAsOwnerReported() override;
  void dressAsOwnerReported(int armor, int weapon, const std::string& skills) override;
  // ---- end of hunt flow ----

  // ---- combat vitals: hits, refill, poison and stun, drain, drinks, the damage command ----
  PlayerVitals& vitals() { return vitals_; }
  const PlayerVitals& vitals() const { return vitals_; }

  // mode: heavy hit; reaction: a silent hit with no flinch and no invulnerability window.
  void hitPlayer(int damage, bool mode, bool reaction);
  void powerUp(float duration, float increase);
  void criticalUp(float duration, float increase);
  void defenceUp(float duration, float increase);
  void drainHp();
  // Owner to host: an arrow hit that counts lowers the monster's remaining hit points there.
  net::Command<GameObject*, int> CmdDamage{*this, "CmdDamage", &PlayerState::onCmdDamage};
  void onCmdDamage(GameObject* enemy, int damage);
  // ---- end of combat vitals ----

 private:
  Routine clockRoutine();
  GameObject& wear(const Prefab& piece, Ref<GameObject>& worn, int childPosition);

  Ref<GameObject> wornArmor_, wornWeapon_;
  EquipmentStatistics stats_;
  PlayerVitals vitals_{*this};

  Routine statisticsAfterStart();
  void sendEquipment();
};

}  // namespace tf
