#pragma once
// Walks every story state a player can reach with a story hunt table, by the progression's rules:
// the board offers the first three open rows of the stage, a win writes the story number in front
// of tutorialState, the hub tutorials write their marks at stages 2 and 3, state 13 grants the
// first skill tree (123). Finds tables that overflow the 32-bit state, let a player skip the
// skill tree, never end, or hold rows the board never shows.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace tf {

class StoryWalk {
 public:
  struct Row {
    int stage = 0;
    int code = 0;
    int number = 0;
  };

  struct Result {
    bool reachesEnd = false;          // the random story hunts (-1) come at last
    std::vector<std::string> faults;  // one sentence each
    std::set<std::size_t> offered;    // rows the board shows in some reachable state
    std::size_t states = 0;
  };

  static Result walk(const std::vector<Row>& rows, long long start = 2);
};

}  // namespace tf
