#pragma once
// What the progression reads of the hunt board when it deals story hunts: the story table and
// the profile's story state, which dealing may move on.
#include <string>
#include <vector>

namespace tf {

class StoryBoard {
 public:
  virtual ~StoryBoard() = default;
  // Rows "stage-code-number": the stage a hunt is offered at, its hunt code, its story number.
  virtual const std::vector<std::string>& storyTable() const = 0;
  // The local player's tutorialState; null when there is no local player.
  virtual int* storyState() = 0;
};

}  // namespace tf
