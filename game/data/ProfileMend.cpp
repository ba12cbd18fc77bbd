/*
 * Checks the parts of a loaded profile that refer to assets and changes the profile in place.
 * Equipped gear and the language are single values, so fallBack replaces them with a default;
 * owned gear and unlocked hunts are lists, so their bad entries are erased and the rest keep their
 * order. The exists helpers decide by looking for the files or prefabs that a code leads to
 * through EquipmentPaths and CataloguePaths.
 */
#include "game/data/ProfileMend.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "game/data/CataloguePaths.h"
#include "game/data/EquipmentPaths.h"
#include "game/data/ProfileDefaults.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

namespace tf {
namespace {

// Lists the folder part of the path and looks for the whole path among the names: code 7 gives
// "Player/07/07Armor", sought in the listing of "Player/07". The path must contain a slash.
bool hasPrefab(const Assets& assets, const std::string& path) {
  const auto slash = path.rfind('/');
  const auto names = assets.listFolder(typeid(Prefab), path.substr(0, slash));
  return std::find(names.begin(), names.end(), path) != names.end();
}

// Negative codes first: they would build paths such as "Player/0-7/0-7Armor".
bool armorExists(const Assets& assets, int code) { return code >= 0 && hasPrefab(assets, EquipmentPaths::armor(code)); }

// A bow needs all three prefabs, weapon, arrow and charge; one missing makes the code count as
// absent. The paths use only code % 100, so 107 is checked against the same prefabs as 7.
bool bowExists(const Assets& assets, int code) {
  return code >= 0 && hasPrefab(assets, EquipmentPaths::weapon(code)) &&
         hasPrefab(assets, EquipmentPaths::arrow(code)) && hasPrefab(assets, EquipmentPaths::charge(code));
}

// A language is one the assets have catalogues or hunt texts for.
bool languageExists(const Assets& assets, int L) {
  if (L < 1) return false;
  std::error_code ec;
  return std::filesystem::exists(assets.root() / (CataloguePaths::armorInfo(L) + ".json"), ec) ||
         std::filesystem::is_directory(assets.root() / ("HuntInfo" + std::to_string(L)), ec);
}

// The caller works out exists beforehand, so value still holds the bad number when it is logged.
// The fallback itself is not checked against the assets.
void fallBack(int& value, bool exists, int fallback, const char* what) {
  if (exists) return;
  log::error("The profile's {} {} names nothing the game has; {} is used instead", what, value, fallback);
  value = fallback;
}

// Owned gear that names nothing would fail the equipment panel when the player wears it.
void dropMissingGear(std::vector<int>& codes, bool (*exists)(const Assets&, int), const Assets& assets,
                     const char* what) {
  std::erase_if(codes, [&](int code) {
    if (exists(assets, code)) return false;
    log::error("The profile's owned {} {} names nothing the game has; it is dropped", what, code);
    return true;
  });
}

// A map's unlocked hunt that has no hunt file would fail the hunt reader when the map opens.
void dropMissingHunts(std::vector<int>& hunts, int map, const Assets& assets) {
  // Looks in the language-1 folder whatever the profile's language, as the monster lists are kept
  // there: hunt 5 of map 2 needs "HuntInfo1/Map2/Hunt5.json". A negative number is dropped without
  // a file check.
  std::erase_if(hunts, [&](int hunt) {
    std::error_code ec;
    if (hunt >= 0 && std::filesystem::exists(assets.root() / (CataloguePaths::huntMonsters(map, hunt) + ".json"), ec))
      return false;
    log::error("The profile's hunt {} of map {} names nothing the game has; it is dropped", hunt, map);
    return true;
  });
}

}  // namespace

void ProfileMend::mend(PlayerData& data, const Assets& assets) {
  using namespace ProfileDefaults;
  fallBack(data.equipedArmor, armorExists(assets, data.equipedArmor), kStarterEquipment, "armour");
  fallBack(data.equipedWeapon, bowExists(assets, data.equipedWeapon), kStarterEquipment, "bow");
  fallBack(data.languageIndex, languageExists(assets, data.languageIndex), kFirstLanguage, "language");
  dropMissingGear(data.armorOWned, armorExists, assets, "armour");
  dropMissingGear(data.weaponOwned, bowExists, assets, "bow");
  // Counts along with the lists below, so they must stay in order from map1 to map7; a list out of
  // place would be checked against another map's hunts.
  int map = 1;
  for (std::vector<int>* hunts : {&data.map1AvaHunt, &data.map2AvaHunt, &data.map3AvaHunt, &data.map4AvaHunt,
                                  &data.map5AvaHunt, &data.map6AvaHunt, &data.map7AvaHunt})
    dropMissingHunts(*hunts, map++, assets);
}

}  // namespace tf
