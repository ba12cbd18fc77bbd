#include "game/data/StoryHuntProgress.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

struct Case {
  int state;
  int hunt;
  int expected;
};

class StoryHuntProgressTest : public ::testing::TestWithParam<Case> {};

TEST_P(StoryHuntProgressTest, Advances) {
  const Case c = GetParam();
  EXPECT_EQ(StoryHuntProgress::advance(c.state, c.hunt), c.expected) << "state " << c.state << ", hunt " << c.hunt;
}

INSTANTIATE_TEST_SUITE_P(Cases, StoryHuntProgressTest,
                         ::testing::Values(
                             // Positive states: the hunt's number becomes the leading mark.
                             Case{3, 1, 13}, Case{13, 2, 213}, Case{123, 1, 1123}, Case{2, 3, 32},
                             // Nine characters still fit; a tenth moves to the next stage alone, or to -1 after 9.
                             Case{12345678, 9, 912345678}, Case{123456782, 1, 3}, Case{123456789, 2, -1},
                             Case{234567894, 1, 5},
                             // States of 0 or less: "-1" then 3-digit blocks; the won hunt's block goes.
                             Case{-1123456789, 1, -1456789}, Case{-1123456789, 2, -1123789},
                             Case{-1123456789, 3, -1123456}, Case{-1123456, 2, -1123}, Case{-1123, 1, -1},
                             // Blocks that are not there leave the state as it is, and 0 becomes -1.
                             Case{-1, 1, -1}, Case{-1123, 2, -1123}, Case{0, 1, -1}));

}  // namespace
}  // namespace tf
