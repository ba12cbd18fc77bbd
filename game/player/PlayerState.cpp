#include "game/player/PlayerState.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/EquipmentPaths.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileFile.h"

#include <algorithm>

namespace tf {

void PlayerState::onStartLocalPlayer() {
  setPlayerEquipmment();
  if (customerId != "-") startRoutine(clockRoutine());
}

// Whatever the direction of the notification: the phone may never come back.
void PlayerState::onApplicationPause(bool) { SaveState(); }
void PlayerState::onApplicationQuit() { SaveState(); }

Routine PlayerState::clockRoutine() {
  for (;;) {
    co_await seconds(60);
    currentTime = currentTime.addMinutes(1);
  }
}

void PlayerState::loadData() {
  if (!isLocalPlayer()) return;  // only the local player's copy owns the file
  if (std::optional<PlayerData> d = ProfileFile::load(engine())) {
    fromData(std::move(*d));
    return;
  }
  fromData(ProfileDefaults::newProfile(engine().utcNow()));
  SaveState();
}

void PlayerState::SaveState() {
  if (!isLocalPlayer() || !materialowned) return;
  ProfileFile::save(engine(), toData());
}

void PlayerState::setPlayerEquipmment() {
  loadData();
  loadArmor(EquipmentPaths::armor(equipedArmor), equipedArmor, equipedArmor / 100);
  loadWeapon(EquipmentPaths::weapon(equipedWeapon), EquipmentPaths::arrow(equipedWeapon),
             EquipmentPaths::charge(equipedWeapon), equipedWeapon, equipedWeapon / 100);
}

GameObject& PlayerState::wear(const Prefab& piece, Ref<GameObject>& worn, int childPosition) {
  if (worn) scene().destroy(*worn);
  GameObject& go = piece.instantiate(scene(), &gameObject());
  go.setSiblingIndex(childPosition);
  worn = &go;
  return go;
}

void PlayerState::loadArmor(const std::string& currentArmor, int index, int /*level*/) {
  armor = engine().assets().load<Prefab>(currentArmor);
  wear(*armor, wornArmor_, 3);
  engine().assets().releaseUnused();
  equipedArmor = index;
}

void PlayerState::loadWeapon(const std::string& currentWeapon, const std::string& currentArrow,
                             const std::string& currentCharge, int index, int /*level*/) {
  charge = engine().assets().load<Prefab>(currentCharge);
  weapon = engine().assets().load<Prefab>(currentWeapon);
  wear(*weapon, wornWeapon_, 4);
  arrow = engine().assets().load<Prefab>(currentArrow);
  engine().assets().releaseUnused();
  equipedWeapon = index;
}

void PlayerState::addMaterialOwned(const std::vector<int>& indexes, const std::vector<int>& number, int money) {
  if (!materialowned) {
    log::error("addMaterialOwned on a player copy with no profile");
    return;
  }
  if (number.size() < indexes.size())
    log::error("addMaterialOwned: {} materials but only {} amounts; the extra materials are skipped", indexes.size(),
               number.size());
  const std::size_t n = std::min(indexes.size(), number.size());
  for (std::size_t i = 0; i < n; ++i) (*materialowned)[indexes[i]] += number[i];
  (*materialowned)[ProfileDefaults::kMoneyKey] += money;
}

void PlayerState::addCraftable(int index) {
  auto has = [index](const std::vector<int>& codes) {
    return std::any_of(codes.begin(), codes.end(), [index](int c) { return c % 100 == index; });
  };
  if (has(craftableArmor) || has(craftableWpn) || has(armorOWned) || has(weaponOwned)) return;
  craftableArmor.push_back(index);
  craftableWpn.push_back(index);
}

PlayerData PlayerState::toData() const {
  PlayerData d;
  d.playername = playerName;
  d.customerId = customerId;
  d.soundvolume = soundvolume;
  d.equipedArmor = equipedArmor;
  d.equipedWeapon = equipedWeapon;
  d.languageIndex = languageindex;
  d.tutorialState = tutorialState;
  d.armorOWned = armorOWned;
  d.weaponOwned = weaponOwned;
  d.skillsOwned = skillsOwned;
  d.skillsEquipped = skillsEquipped;
  d.itemsEquipped = itemsEquipped;
  d.itemsOwned = itemsOwned;
  d.craftableItm = craftableitm;
  d.craftableWpn = craftableWpn;
  d.craftableArmor = craftableArmor;
  d.huntsearch = huntSearch;
  d.dailyHunts = DailyHunt;
  d.promotitems = promotedItems;
  d.materialOwned = materialowned;
  d.baitOwned = baitOwned;
  d.map1AvaHunt = map1AvaHunt;
  d.map2AvaHunt = map2AvaHunt;
  d.map3AvaHunt = map3AvaHunt;
  d.map4AvaHunt = map4AvaHunt;
  d.map5AvaHunt = map5AvaHunt;
  d.map6AvaHunt = map6AvaHunt;
  d.map7AvaHunt = map7AvaHunt;
  return d;
}

void PlayerState::fromData(PlayerData d) {
  playerName = std::move(d.playername);
  customerId = std::move(d.customerId);
  soundvolume = d.soundvolume;
  equipedArmor = d.equipedArmor;
  equipedWeapon = d.equipedWeapon;
  languageindex = d.languageIndex;
  tutorialState = d.tutorialState;
  armorOWned = std::move(d.armorOWned);
  weaponOwned = std::move(d.weaponOwned);
  skillsOwned = std::move(d.skillsOwned);
  skillsEquipped = std::move(d.skillsEquipped);
  itemsEquipped = std::move(d.itemsEquipped);
  itemsOwned = std::move(d.itemsOwned);
  craftableitm = std::move(d.craftableItm);
  craftableWpn = std::move(d.craftableWpn);
  craftableArmor = std::move(d.craftableArmor);
  huntSearch = std::move(d.huntsearch);
  DailyHunt = std::move(d.dailyHunts);
  promotedItems = std::move(d.promotitems);
  materialowned = std::move(d.materialOwned);
  baitOwned = std::move(d.baitOwned);
  map1AvaHunt = std::move(d.map1AvaHunt);
  map2AvaHunt = std::move(d.map2AvaHunt);
  map3AvaHunt = std::move(d.map3AvaHunt);
  map4AvaHunt = std::move(d.map4AvaHunt);
  map5AvaHunt = std::move(d.map5AvaHunt);
  map6AvaHunt = std::move(d.map6AvaHunt);
  map7AvaHunt = std::move(d.map7AvaHunt);
}

}  // namespace tf
