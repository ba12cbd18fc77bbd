/*
 * Checks the save codec against the Mono serialiser in both directions: the codec must write the
 * same bytes, and must read the oracle's bytes back into an equal record. Member names and kinds
 * are compared first, because the values reach the oracle through that same member list. A fresh
 * profile and one with edited fields both take this route.
 */
#include "game/data/PlayerDataCodec.h"
#include "game/data/PlayerDataMembers.h"
#include "game/data/ProfileDefaults.h"
#include "tests/oracle/MonoOracle.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

PlayerData played() {
  PlayerData d = ProfileDefaults::newProfile(*DateTime::fromParts(2026, 12, 21, 10, 0, 0));
  d.playername = "Ayla 弓";
  d.customerId = std::nullopt;
  d.tutorialState = 112;
  d.skillsEquipped = {20021, 10031};
  d.huntsearch = {std::string("3-12-1"), std::nullopt, std::string("3-12-1")};
  // Keys 0, 3 and so on up to 117 get values 0 down to -39, so the map has gaps and negative
  // counts.
  for (int i = 0; i < 40; ++i) (*d.materialOwned)[i * 3] = -i;
  d.map2AvaHunt = {1, 2, 3, 4, 5};
  return d;
}

}  // namespace

// The game's save record is the oracle's PlayerData, member for member.
TEST(PlayerDataFile, SameBytesAsTheDotNetSerialiser) {
  const auto& ours = PlayerDataMembers::shape();
  const auto& theirs = MonoOracle::shape();
  ASSERT_EQ(ours.className(), theirs.className());
  // The loop below indexes both lists together, so a difference in size has to stop the test here.
  ASSERT_EQ(ours.members().size(), theirs.members().size());
  for (std::size_t i = 0; i < ours.members().size(); ++i) {
    EXPECT_EQ(ours.members()[i].name, theirs.members()[i].name);
    EXPECT_EQ(ours.members()[i].kind, theirs.members()[i].kind);
  }

  std::string why;
  auto oracle = MonoOracle::build(&why);
  ASSERT_TRUE(oracle) << why;
  for (const PlayerData& d : {ProfileDefaults::newProfile(*DateTime::fromParts(2026, 12, 21, 10, 0, 0)), played()}) {
    const auto values = PlayerDataMembers::toValues(d);
    const auto mono = oracle->serialise(MonoOracle::describe(values));
    ASSERT_TRUE(mono);
    EXPECT_EQ(PlayerDataCodec::encode(d, oracle->libraryName()), *mono);
    std::string error;
    const auto back = PlayerDataCodec::decode(*mono, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, d);
  }
}

}  // namespace tf
