// Our writer and reader against the .NET-format serialiser of Mono, on a table of profiles.
#include "engine/serial/nrbf/Reader.h"
#include "engine/serial/nrbf/Writer.h"
#include "tests/engine/serial/nrbf/OracleFixture.h"
#include "tests/oracle/SampleProfiles.h"

#include <gtest/gtest.h>

namespace tf {

// Test names instead of a byte dump of the parameter.
void PrintTo(const SampleProfiles::Named& profile, std::ostream* os) { *os << profile.name; }

namespace {

using namespace nrbf;

class NrbfOracleProfileTest : public ::testing::TestWithParam<SampleProfiles::Named> {};

TEST_P(NrbfOracleProfileTest, BytesEqualAndEachSideReadsTheOther) {
  const MonoOracle* mono = oracle();
  ASSERT_TRUE(mono);
  const auto& values = GetParam().values;
  const std::string description = MonoOracle::describe(values);

  std::vector<std::uint8_t> ours = Writer().write(MonoOracle::shape(), values);
  auto theirs = mono->serialise(description);
  ASSERT_TRUE(theirs) << "Mono could not serialise:\n" << description;
  EXPECT_EQ(firstDifference(ours, *theirs), "identical");

  ReadResult read = Reader::read(MonoOracle::shape(), *theirs);
  ASSERT_TRUE(read.ok()) << read.error().text();
  EXPECT_TRUE(SampleProfiles::same(read.values(), values)) << "we read Mono's file as:\n"
                                                           << MonoOracle::describe(read.values());

  auto back = mono->deserialise(ours);
  ASSERT_TRUE(back) << "Mono could not read our file";
  EXPECT_EQ(*back, description);
}

INSTANTIATE_TEST_SUITE_P(Profiles, NrbfOracleProfileTest, ::testing::ValuesIn(SampleProfiles::table()),
                         [](const auto& info) { return info.param.name; });

TEST(NrbfOracleTest, NewProfileHasTheExpectedSize) {
  // 7,501 bytes with our 64-character library name; the size moves with the name only.
  EXPECT_EQ(Writer().write(MonoOracle::shape(), SampleProfiles::newProfile()).size(), 7501u);
  EXPECT_EQ(Writer::kDefaultLibraryName.size(), 64u);
}

// Lists made with a capacity or shrunk after growing, and sets whose version moved: the reader
// takes them whatever their capacity and version.
TEST(NrbfOracleTest, ReaderAcceptsOtherCapacitiesAndVersions) {
  const MonoOracle* mono = oracle();
  ASSERT_TRUE(mono);
  auto values = SampleProfiles::large();
  MonoOracle::ListOptions options{
      {"armorOWned", "cap:1000"}, {"weaponOwned", "pad:300"},      {"skillsOwned", "cap:0 pad:1"},
      {"itemsEquipped", "cap:3"}, {"huntsearch", "cap:7 pad:600"}, {"dailyHunts", "cap:2"},
      {"promotitems", "pad:9"},   {"materialOwned", "pad:5"},      {"map4AvaHunt", "cap:64 pad:2"}};
  auto theirs = mono->serialise(MonoOracle::describe(values, options));
  ASSERT_TRUE(theirs);
  EXPECT_NE(firstDifference(Writer().write(MonoOracle::shape(), values), *theirs), "identical");
  ReadResult read = Reader::read(MonoOracle::shape(), *theirs);
  ASSERT_TRUE(read.ok()) << read.error().text();
  EXPECT_TRUE(SampleProfiles::same(read.values(), values));
}

// Equal strings that are separate objects are written separately; same values.
TEST(NrbfOracleTest, ReaderAcceptsEqualStringsWrittenApart) {
  const MonoOracle* mono = oracle();
  ASSERT_TRUE(mono);
  auto table = SampleProfiles::table();
  const auto& values = table[7].values;  // RepeatedStrings
  ASSERT_EQ(table[7].name, "RepeatedStrings");
  auto apart = mono->serialise(MonoOracle::describe(values), true);
  ASSERT_TRUE(apart);
  EXPECT_GT(apart->size(), Writer().write(MonoOracle::shape(), values).size());
  ReadResult read = Reader::read(MonoOracle::shape(), *apart);
  ASSERT_TRUE(read.ok()) << read.error().text();
  EXPECT_TRUE(SampleProfiles::same(read.values(), values));
}

// A record from an assembly of another name and version: the reader takes it, and our writer
// set to that library name writes what that assembly's serialiser writes.
TEST(NrbfOracleTest, OtherLibraryName) {
  const MonoOracle* other = oracle("HuntArchive_Old", "0.9.12.3");
  ASSERT_TRUE(other);
  auto values = SampleProfiles::large();
  auto theirs = other->serialise(MonoOracle::describe(values));
  ASSERT_TRUE(theirs);
  ReadResult read = Reader::read(MonoOracle::shape(), *theirs);
  ASSERT_TRUE(read.ok()) << read.error().text();
  EXPECT_TRUE(SampleProfiles::same(read.values(), values));
  EXPECT_EQ(firstDifference(Writer(other->libraryName()).write(MonoOracle::shape(), values), *theirs), "identical");
}

}  // namespace
}  // namespace tf
