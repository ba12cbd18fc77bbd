#pragma once
// A row of OtherItems/MonsterRoster: one monster kind, its EnemyState values and where it lives.
#include "engine/reflect/Reflector.h"

#include <string>
#include <vector>

namespace tf {

struct MonsterRecord {
  int index = -1;
  std::string name;
  std::string kind;  // "Small", "Mid", "Big" or "Legendary"
  int star = 0;
  std::vector<int> maps;
  std::string prefab;
  std::string minionPrefab;
  int hp = 0;
  int moneyReward = 0;
  int NumItemToDrop = 0;
  std::vector<int> dropableItems;
  int Craftable = 0;

  void reflect(Reflector& r) {
    r.field("index", index);
    r.field("name", name);
    r.field("class", kind);
    r.field("star", star);
    r.field("maps", maps);
    r.field("prefab", prefab);
    r.field("minionPrefab", minionPrefab);
    r.field("hp", hp);
    r.field("moneyReward", moneyReward);
    r.field("NumItemToDrop", NumItemToDrop);
    r.field("dropableItems", dropableItems);
    r.field("Craftable", Craftable);
  }
};

}  // namespace tf
