#pragma once
// A skill code of the profile: level x 10000 + experience x 100 + skill number. A base skill
// (number 10, 20 or 30) carries its tree's percent where the experience stands.
#include <vector>

namespace tf::SkillCode {

inline constexpr int kTopLevel = 5;

inline constexpr int number(int code) { return code % 100; }
inline constexpr int experience(int code) { return (code % 10000) / 100; }
inline constexpr int level(int code) { return code / 10000; }

// The levels of the owned skills, leaving out those numbered `except`.
inline int levelsBesides(const std::vector<int>& owned, int except) {
  int sum = 0;
  for (int c : owned)
    if (number(c) != except) sum += level(c);
  return sum;
}

}  // namespace tf::SkillCode
