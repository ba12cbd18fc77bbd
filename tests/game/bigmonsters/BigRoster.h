#pragma once
// The big monsters as the tests meet them: the prefab, its stars and element as the roster gives
// them (assets/README.md), and a moment inside each attack's wind-up (a little before the
// tuning's "windup" ends; a charge's in its wind-up clip) and in the rage. The legendary monsters
// beside them, their beams, launchers and strikes caught while they fly.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tf::test {

struct BigPose {
  const char* word;
  float windup;  // seconds into the action
};

struct BigMonster {
  const char* prefab;
  int stars;
  const char* element;  // the damage field its element hazards fill, empty for a raw monster
  std::vector<BigPose> poses;

  std::string name() const { return std::filesystem::path(prefab).filename().string(); }
};

inline void PrintTo(const BigMonster& m, std::ostream* os) { *os << m.prefab; }

inline const std::vector<BigMonster>& bigRoster() {
  static const std::vector<BigMonster> roster{
      {"Monsters/Big/Thornhide",
       1,
       "",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.6f},
        {"NormalAttack2", 0.55f},
        {"ChargeAttack1", 0.6f},
        {"ChargeAttack2", 0.45f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Rootmaw",
       2,
       "posionDamage",
       {{"WeakAttack", 0.4f},
        {"NormalAttack1", 0.65f},
        {"NormalAttack2", 0.55f},
        {"ChargeAttack1", 0.65f},
        {"ChargeAttack2", 0.5f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Cragjaw",
       2,
       "",
       {{"WeakAttack", 0.4f},
        {"NormalAttack1", 0.65f},
        {"NormalAttack2", 0.55f},
        {"ChargeAttack1", 0.6f},
        {"ChargeAttack2", 0.45f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Bogmother",
       3,
       "acidDamage",
       {{"WeakAttack", 0.4f},
        {"NormalAttack1", 0.65f},
        {"NormalAttack2", 0.6f},
        {"ChargeAttack1", 0.6f},
        {"ChargeAttack2", 0.45f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Duneback",
       3,
       "",
       {{"WeakAttack", 0.4f},
        {"NormalAttack1", 0.65f},
        {"NormalAttack2", 0.6f},
        {"ChargeAttack1", 0.6f},
        {"ChargeAttack2", 0.45f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Sunscale",
       4,
       "fireDamge",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.6f},
        {"NormalAttack2", 0.55f},
        {"ChargeAttack1", 0.6f},
        {"ChargeAttack2", 0.42f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Thundercrest",
       4,
       "thunderDamage",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.6f},
        {"NormalAttack2", 0.55f},
        {"ChargeAttack1", 0.6f},
        {"ChargeAttack2", 0.42f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Magmaul",
       5,
       "fireDamge",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.55f},
        {"NormalAttack2", 0.5f},
        {"ChargeAttack1", 0.55f},
        {"ChargeAttack2", 0.4f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Glacitusk",
       5,
       "iceDamage",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.55f},
        {"NormalAttack2", 0.55f},
        {"ChargeAttack1", 0.55f},
        {"ChargeAttack2", 0.4f},
        {"Rage", 0.5f}}},
      // The flyers' attacks from the air are read while they rise and hang there.
      {"Monsters/Big/Hollowwing",
       3,
       "darkDamage",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.7f},
        {"NormalAttack2", 1.2f},
        {"ChargeAttack1", 0.7f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Pyrewing",
       5,
       "fireDamge",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.6f},
        {"NormalAttack2", 1.0f},
        {"ChargeAttack1", 0.6f},
        {"ChargeAttack2", 0.5f},
        {"Rage", 0.5f}}},
      {"Monsters/Big/Whitegale",
       5,
       "iceDamage",
       {{"WeakAttack", 0.35f},
        {"NormalAttack1", 0.65f},
        {"NormalAttack2", 1.0f},
        {"ChargeAttack1", 0.65f},
        {"ChargeAttack2", 0.5f},
        {"Rage", 0.5f}}},
  };
  return roster;
}

inline const std::vector<BigMonster>& legendaryRoster() {
  static const std::vector<BigMonster> roster{
      {"Monsters/Legendary/Galecrown",
       6,
       "thunderDamage",
       {{"Attack1", 0.35f},
        {"Attack2", 1.0f},
        {"Attack3", 1.7f},
        {"Attack4", 1.6f},
        {"Attack5", 1.6f},
        {"Attack6", 3.0f},
        {"Rage", 0.5f}}},
      {"Monsters/Legendary/Pyrarch",
       6,
       "fireDamge",
       {{"Attack1", 0.35f},
        {"Attack2", 1.2f},
        {"Attack3", 1.6f},
        {"Attack4", 1.7f},
        {"Attack5", 1.6f},
        {"Attack6", 3.0f},
        {"Rage", 0.5f}}},
      {"Monsters/Legendary/Hoarwyrm",
       6,
       "iceDamage",
       {{"Attack1", 0.35f},
        {"Attack2", 0.6f},
        {"Attack3", 1.2f},
        {"Attack4", 1.6f},
        {"Attack5", 1.6f},
        {"Attack6", 3.0f},
        {"Rage", 0.5f}}},
  };
  return roster;
}

// Big and legendary monsters, for what every large monster must show.
inline std::vector<BigMonster> largeRoster() {
  std::vector<BigMonster> all = bigRoster();
  all.insert(all.end(), legendaryRoster().begin(), legendaryRoster().end());
  return all;
}

}  // namespace tf::test
