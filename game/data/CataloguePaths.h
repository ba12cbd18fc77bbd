#pragma once
// Where each catalogue and hunt file lives under assets/. L is the profile's languageIndex.
#include <string>

namespace tf {

namespace CataloguePaths {

inline std::string armorInfo(int L) { return "OtherItems/ArmorInfo" + std::to_string(L); }
inline std::string weaponInfo(int L) { return "OtherItems/WeaponInfo" + std::to_string(L); }
inline std::string consumableInfo(int L) { return "OtherItems/consumbleInfo" + std::to_string(L); }
inline std::string baitInfo(int L) { return "OtherItems/BaitInfo" + std::to_string(L); }
inline std::string scoutTable(int map) { return "OtherItems/MAP" + std::to_string(map) + "SCOUT"; }
inline std::string bookInfo(int L) { return "OtherItems/bookInfo" + std::to_string(L); }
inline std::string language(const std::string& fileName) { return "OtherItems/" + fileName; }
inline std::string huntTexts(int L, int map, int hunt) {
  return "HuntInfo" + std::to_string(L) + "/Map" + std::to_string(map) + "/Hunt" + std::to_string(hunt);
}
// Monster lists are the same in every language and live in the language-1 folder only.
inline std::string huntMonsters(int map, int hunt) { return huntTexts(1, map, hunt); }
inline std::string mapCommonMonsters(int map) { return huntMonsters(map, 0); }

}  // namespace CataloguePaths
}  // namespace tf
