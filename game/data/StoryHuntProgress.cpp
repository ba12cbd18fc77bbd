#include "game/data/StoryHuntProgress.h"

#include <charconv>
#include <string>

namespace tf {
namespace {
int parse(const std::string& s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}
}  // namespace

int StoryHuntProgress::advance(int tutorialState, int tribueHuntIndex) {
  if (tutorialState <= 0) {
    // Blocks that are not there (a short state, a number past the last block) are simply not
    // removed: the text is cut only where it has characters.
    std::string blocks = std::to_string(tutorialState);
    blocks = blocks.size() > 2 ? blocks.substr(2) : std::string();
    const long at = 3L * tribueHuntIndex - 3;
    if (at >= 0 && static_cast<std::size_t>(at) < blocks.size()) blocks.erase(static_cast<std::size_t>(at), 3);
    return parse("-1" + blocks);
  }
  std::string marked = std::to_string(tribueHuntIndex) + std::to_string(tutorialState);
  if (marked.size() > 9) {
    const int stage = tutorialState % 10;
    marked = stage == 9 ? "-1" : std::to_string(stage + 1);
  }
  return parse(marked);
}

}  // namespace tf
