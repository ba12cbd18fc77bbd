#pragma once
// What the content must provide. The defaults are the game's; a test fixture narrows them.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tf {

struct ContentRules {
  std::vector<int> languages{1, 2, 3, 4};
  // Per map, the exclusive bound of the local hunt indices that daily and random story hunts draw.
  std::map<int, int> huntBound{{1, 22}, {2, 22}, {3, 25}, {4, 26}, {5, 25}, {6, 22}, {7, 20}};
  int tutorialMap = 8;  // its hunt 1 is the in-hunt tutorial
  int consumables = 16;
  int baits = 18;
  int bookSkills = 18;  // skill pictures of the monster book
  std::vector<int> coatingGroup{10, 11, 12, 13, 14};
  int minSmall = 6, minMid = 5, minBig = 10, minLegendary = 3;
  std::vector<int> storyStages{2, 3, 4, 5, 6, 7, 8, 9};
  // Class folders whose kinds are being built one by one: a template they lack is still to come.
  std::set<std::string> foldersBeingFilled;
};

}  // namespace tf
