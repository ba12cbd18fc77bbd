#pragma once
// Where each catalogue and hunt file lives under assets/. L is the profile's languageIndex.
#include <string>

namespace tf {

class CataloguePaths {
 public:
  static std::string armorInfo(int L) { return "OtherItems/ArmorInfo" + std::to_string(L); }
  static std::string weaponInfo(int L) { return "OtherItems/WeaponInfo" + std::to_string(L); }
  static std::string consumableInfo(int L) { return "OtherItems/consumbleInfo" + std::to_string(L); }
  static std::string baitInfo(int L) { return "OtherItems/BaitInfo" + std::to_string(L); }
  static std::string scoutTable(int map) { return "OtherItems/MAP" + std::to_string(map) + "SCOUT"; }
  static std::string bookInfo(int L) { return "OtherItems/bookInfo" + std::to_string(L); }
  static std::string language(const std::string& fileName) { return "OtherItems/" + fileName; }
  static std::string huntTexts(int L, int map, int hunt) {
    return "HuntInfo" + std::to_string(L) + "/Map" + std::to_string(map) + "/Hunt" + std::to_string(hunt);
  }
  // Monster lists are the same in every language and live in the language-1 folder only.
  static std::string huntMonsters(int map, int hunt) { return huntTexts(1, map, hunt); }
  static std::string mapCommonMonsters(int map) { return huntMonsters(map, 0); }
};

}  // namespace tf
