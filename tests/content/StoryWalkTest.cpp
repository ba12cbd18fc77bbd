#include "tests/content/StoryWalk.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using Rows = std::vector<StoryWalk::Row>;

bool mentions(const StoryWalk::Result& r, const std::string& words) {
  for (const std::string& f : r.faults)
    if (f.find(words) != std::string::npos) return true;
  return false;
}

std::string faults(const StoryWalk::Result& r) {
  std::string out;
  for (const std::string& f : r.faults) out += "\n  " + f;
  return out;
}

}  // namespace

TEST(StoryWalk, GatewayHuntsFillTheBoardSoTheSkillTreeCannotBeSkipped) {
  const Rows rows{{2, 11, 1}, {2, 21, 2}, {3, 81, 1}, {3, 91, 1}, {3, 71, 1}, {3, 111, 8}, {4, 42, 1}};
  const auto r = StoryWalk::walk(rows);
  EXPECT_TRUE(r.faults.empty()) << faults(r);
  EXPECT_TRUE(r.reachesEnd);
  EXPECT_EQ(r.offered.size(), rows.size());
}

struct BadStory {
  const char* name;
  Rows rows;
  const char* words;
};

void PrintTo(const BadStory& s, std::ostream* os) { *os << s.name; }

class StoryWalkFaults : public testing::TestWithParam<BadStory> {};

TEST_P(StoryWalkFaults, AreFound) {
  const auto r = StoryWalk::walk(GetParam().rows);
  EXPECT_TRUE(mentions(r, GetParam().words)) << GetParam().name << ":" << faults(r);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoryWalkFaults,
    testing::Values(
        // An extra stage-3 hunt beside the gateway: winning it first gives 83, never 13.
        BadStory{
            "ExtraHuntShownBesideTheGateway", {{2, 11, 1}, {3, 81, 1}, {3, 111, 8}}, "without the first skill tree"},
        // No hunt numbered 1 at stage 3: the state can never be 13.
        BadStory{"NoGatewayAtStageThree", {{2, 11, 1}, {3, 111, 8}}, "without the first skill tree"},
        // 123, two story digits and the five hub marks make ten digits.
        BadStory{"TwoExtraHuntsOverflowTheState",
                 {{2, 11, 1}, {3, 81, 1}, {3, 91, 1}, {3, 71, 1}, {3, 111, 8}, {3, 32, 9}},
                 "does not fit the 32-bit tutorialState"}),
    [](const testing::TestParamInfo<BadStory>& info) { return info.param.name; });

TEST(StoryWalk, RowsTheBoardNeverShowsAreLeftOut) {
  // A fourth row with the same number as the first three is closed by the first win.
  const Rows rows{{2, 11, 1}, {2, 21, 1}, {2, 31, 1}, {2, 41, 1}};
  const auto r = StoryWalk::walk(rows);
  EXPECT_EQ(r.offered, (std::set<std::size_t>{0, 1, 2}));
  // Stage 2's number 5 is still open before the equipment tutorial writes its mark.
  EXPECT_EQ(StoryWalk::walk({{2, 11, 5}}).offered, (std::set<std::size_t>{0}));
}

TEST(StoryWalk, AnEmptyTableGoesStraightToRandomHunts) {
  const auto r = StoryWalk::walk({});
  EXPECT_TRUE(r.reachesEnd);
  EXPECT_TRUE(r.faults.empty()) << faults(r);
}

TEST(StoryWalk, NineStoryWinsMoveToTheNextStage) {
  // Nine numbers at stage 4: the ninth win makes ten characters, which is stage 5 at once.
  Rows rows;
  for (int n = 1; n <= 9; ++n) rows.push_back({4, 10 * n + 4, n});
  const auto r = StoryWalk::walk(rows, 4);
  EXPECT_TRUE(r.faults.empty()) << faults(r);
  EXPECT_TRUE(r.reachesEnd);
  EXPECT_EQ(r.offered.size(), 9u);
}

}  // namespace tf
