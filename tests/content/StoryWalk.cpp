#include "tests/content/StoryWalk.h"

#include <climits>
#include <deque>
#include <string>

namespace tf {
namespace {

constexpr std::size_t kBoardBoxes = 3;
constexpr std::size_t kMaxStates = 200000;  // far above any real table; guards a runaway walk

bool hasMark(long long state, int digit) {
  return std::to_string(state / 10).find(static_cast<char>('0' + digit)) != std::string::npos;
}

}  // namespace

StoryWalk::Result StoryWalk::walk(const std::vector<Row>& rows, long long start) {
  Result result;
  std::set<long long> seen;
  std::set<std::string> faults;
  std::deque<long long> queue{start};
  seen.insert(start);

  // Each kind of fault is told once, with its first example and how often it happens.
  std::string overflow, skipped;
  std::size_t overflows = 0, skips = 0;
  auto reach = [&](long long from, const std::string& text) {
    const long long next = std::stoll(text);
    if (next > INT_MAX) {
      if (overflows++ == 0) overflow = "state " + std::to_string(from) + " can become " + text;
      return;
    }
    if (seen.insert(next).second) queue.push_back(next);
  };
  auto nextStage = [](int stage) { return stage >= 9 ? std::string("-1") : std::to_string(stage + 1); };

  while (!queue.empty() && seen.size() < kMaxStates) {
    const long long s = queue.front();
    queue.pop_front();
    if (s <= 0) {
      result.reachesEnd = true;
      continue;
    }
    const int stage = static_cast<int>(s % 10);
    const std::string text = std::to_string(s);
    if (s == 1) {
      reach(s, "2");
      continue;
    }
    if (s == 13) {  // the story message grants the first skill tree
      reach(s, "123");
      continue;
    }
    if (stage == 3 && s != 3 && (text.size() < 3 || text.compare(text.size() - 3, 3, "123") != 0))
      if (skips++ == 0) skipped = text;
    // Hub tutorials add their marks in front, without a length check.
    if (stage == 2 && !hasMark(s, 5)) reach(s, "5" + text);
    if (stage == 3 && s != 3)
      for (int d = 3; d <= 7; ++d)
        if (!hasMark(s, d)) reach(s, std::to_string(d) + text);
    // A board visit: the open rows of the stage, or the move to the next stage.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].stage == stage && !hasMark(s, rows[i].number)) open.push_back(i);
    if (open.empty()) {
      bool next = false;
      for (const Row& r : rows) next = next || (r.stage == stage + 1 && r.number != 0);
      reach(s, next ? std::to_string(stage + 1) : "-1");
      continue;
    }
    for (std::size_t k = 0; k < open.size() && k < kBoardBoxes; ++k) {
      result.offered.insert(open[k]);
      const std::string won = std::to_string(rows[open[k]].number) + text;
      reach(s, won.size() > 9 ? nextStage(stage) : won);
    }
  }
  if (overflows)
    faults.insert(overflow + ", which does not fit the 32-bit tutorialState (" + std::to_string(overflows) +
                  " such steps)");
  if (skips)
    faults.insert("state " + skipped + " is stage 3 without the first skill tree: a stage-3 hunt other than number 1 " +
                  "was won before state 13 (" + std::to_string(skips) + " such states)");
  if (seen.size() >= kMaxStates) faults.insert("more than " + std::to_string(kMaxStates) + " story states");
  result.states = seen.size();
  result.faults.assign(faults.begin(), faults.end());
  return result;
}

}  // namespace tf
