#pragma once
// The mid-size monsters as the tests meet them: the prefab, its stars and whether it has an element
// (assets/README.md), whether it flies, the distance at
// which the charge and the normal attack (not the weak one) are both in reach, the minion it
// calls in (empty for one that calls none), and a moment inside each attack's wind-up.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tf::test {

struct MidMonster {
  const char* prefab;
  int stars;
  bool element;  // its strike carries an element besides the raw damage
  bool flies;
  float overlap;
  const char* minion;
  std::vector<float> windups;  // seconds into the weak attack, the normal attack and the charge

  std::string name() const { return std::filesystem::path(prefab).filename().string(); }
};

inline void PrintTo(const MidMonster& m, std::ostream* os) { *os << m.prefab; }

inline const std::vector<MidMonster>& midRoster() {
  static const std::vector<MidMonster> roster{
      {"Monsters/Mid/Briarhog", 1, false, false, 4.0f, "", {0.4f, 0.6f, 0.6f}},
      {"Monsters/Mid/Murkhound", 2, true, false, 5.0f, "Monsters/Minions/Murkhound", {0.35f, 0.55f, 0.55f}},
      {"Monsters/Mid/Silttooth", 2, true, false, 5.0f, "Monsters/Minions/Bogtoadling", {0.4f, 0.6f, 0.6f}},
      {"Monsters/Mid/Sandkite", 3, false, true, 4.5f, "", {0.35f, 0.55f, 0.55f}},
      {"Monsters/Mid/Lianacoil", 3, true, false, 5.0f, "", {0.4f, 0.55f, 0.6f}},
      {"Monsters/Mid/Drifthorn", 4, true, false, 5.0f, "Monsters/Minions/Rimepup", {0.35f, 0.55f, 0.5f}},
  };
  return roster;
}

}  // namespace tf::test
