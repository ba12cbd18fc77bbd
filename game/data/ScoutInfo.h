/*
 * Binds one scouting row's three chances and four texts to the table's keys; the key strings
 * repeat the members' mixed capitals, and the members stay 0 or empty until a value is read into
 * them.
 */
#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

// One row of a map's scouting table.
struct ScoutInfo {
  float baseChance = 0;
  float expertChance = 0;
  float masterChance = 0;
  std::string Monster;
  std::string MonsterType;
  std::string HuntReference;
  std::string singleBaitIncrease;

  void reflect(Reflector& r) {
    r.field("baseChance", baseChance);
    r.field("expertChance", expertChance);
    r.field("masterChance", masterChance);
    r.field("Monster", Monster);
    r.field("MonsterType", MonsterType);
    r.field("HuntReference", HuntReference);
    r.field("singleBaitIncrease", singleBaitIncrease);
  }
};

}  // namespace tf
