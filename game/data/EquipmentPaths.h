#pragma once
// Asset paths of worn equipment, from the index part of an equipment code:
// "Player/" + two-digit index + "/" + two-digit index + suffix.
#include <string>

namespace tf {

namespace EquipmentPaths {

inline std::string stem(int code) {
  const int i = code % 100;
  const std::string two = (i < 10 ? "0" : "") + std::to_string(i);
  return "Player/" + two + "/" + two;
}
inline std::string armor(int code) { return stem(code) + "Armor"; }
inline std::string weapon(int code) { return stem(code) + "Weapon"; }
inline std::string arrow(int code) { return stem(code) + "Arrow"; }
inline std::string charge(int code) { return stem(code) + "WC"; }

}  // namespace EquipmentPaths
}  // namespace tf
