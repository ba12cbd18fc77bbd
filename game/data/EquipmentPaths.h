#pragma once
// Asset paths of worn equipment, from the index part of an equipment code:
// "Player/" + two-digit index + "/" + two-digit index + suffix.
#include <string>

namespace tf {

class EquipmentPaths {
 public:
  static std::string stem(int code) {
    const int i = code % 100;
    const std::string two = (i < 10 ? "0" : "") + std::to_string(i);
    return "Player/" + two + "/" + two;
  }
  static std::string armor(int code) { return stem(code) + "Armor"; }
  static std::string weapon(int code) { return stem(code) + "Weapon"; }
  static std::string arrow(int code) { return stem(code) + "Arrow"; }
  static std::string charge(int code) { return stem(code) + "WC"; }
};

}  // namespace tf
