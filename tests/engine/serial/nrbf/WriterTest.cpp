// The writer on its own: capacities, refusals of values it cannot write, and shapes other
// than the save record (read back by our reader, as no oracle holds them).
#include "engine/serial/nrbf/Limits.h"
#include "engine/serial/nrbf/ListCapacity.h"
#include "engine/serial/nrbf/Reader.h"
#include "engine/serial/nrbf/Writer.h"
#include "tests/engine/serial/nrbf/RandomProfile.h"
#include "tests/oracle/MonoOracle.h"
#include "tests/oracle/SampleProfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tf {
namespace {

using namespace nrbf;

TEST(NrbfListCapacityTest, GrowsLikeADotNetList) {
  const std::pair<std::size_t, std::int32_t> cases[] = {
      {0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}, {300, 512}, {512, 512}, {513, 1024}, {65536, 65536}};
  for (auto [n, capacity] : cases) EXPECT_EQ(ListCapacity::ofAdded(n), capacity) << n;
}

TEST(NrbfWriterTest, RefusesValuesItCannotWrite) {
  auto withValue = [](std::size_t index, MemberValue v) {
    auto values = SampleProfiles::newProfile();
    values[index] = std::move(v);
    return values;
  };
  const Writer w;
  const auto& shape = MonoOracle::shape();
  EXPECT_THROW(w.write(shape, withValue(2, 7)), std::invalid_argument);             // Single member given an Int32
  EXPECT_THROW(w.write(shape, withValue(3, Null{})), std::invalid_argument);        // an Int32 cannot be null
  EXPECT_THROW(w.write(shape, withValue(19, Int32List{})), std::invalid_argument);  // a list for a dictionary
  EXPECT_THROW(w.write(shape, withValue(0, std::string("\xff\xfe"))), std::invalid_argument);  // not UTF-8
  EXPECT_THROW(w.write(shape, withValue(16, StringList{std::string("a\xc3")})), std::invalid_argument);
  auto fewer = SampleProfiles::newProfile();
  fewer.pop_back();
  EXPECT_THROW(w.write(shape, fewer), std::invalid_argument);
  EXPECT_THROW(w.write(shape, withValue(7, Int32List(Limits::kMaxItems + 1))), std::length_error);
  EXPECT_NO_THROW(w.write(shape, withValue(7, Int32List(Limits::kMaxItems))));
  EXPECT_THROW(w.write(shape, withValue(17, StringList(17, std::string(1 << 20, 'x')))), std::length_error);
}

bool containsText(const std::vector<std::uint8_t>& bytes, std::string_view s) {
  return std::search(bytes.begin(), bytes.end(), s.begin(), s.end()) != bytes.end();
}

TEST(NrbfWriterTest, OtherShapesRoundTrip) {
  // No dictionary: no System library record.
  RecordShape settings(
      "GameSettings",
      {{"language", MemberKind::String}, {"volume", MemberKind::Single}, {"quality", MemberKind::Int32}});
  std::vector<MemberValue> plain{std::string("ja-JP"), 0.25f, 3};
  auto bytes = Writer("Settings, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null").write(settings, plain);
  EXPECT_FALSE(containsText(bytes, "System, Version"));
  EXPECT_TRUE(containsText(bytes, "Settings, Version=2.0.0.0"));
  ReadResult r = Reader::read(settings, bytes);
  ASSERT_TRUE(r.ok()) << r.error().text();
  EXPECT_EQ(r.values(), plain);

  // Three dictionaries: an empty set, a full one, an empty one again (its layout reused by id),
  // and string lists sharing texts with a string member.
  RecordShape ledger("Ledger", {{"a", MemberKind::Int32Map},
                                {"b", MemberKind::Int32Map},
                                {"c", MemberKind::Int32Map},
                                {"owner", MemberKind::String},
                                {"notes", MemberKind::StringList},
                                {"tags", MemberKind::StringList}});
  std::vector<MemberValue> values{Int32Map{},
                                  Int32Map{{-1, 1}, {5, 50}},
                                  Int32Map{},
                                  std::string("Ash"),
                                  StringList{std::string("Ash"), std::nullopt, std::string("x")},
                                  StringList{std::string("x"), std::string("Ash")}};
  r = Reader::read(ledger, Writer().write(ledger, values));
  ASSERT_TRUE(r.ok()) << r.error().text();
  EXPECT_EQ(r.values(), values);
}

TEST(NrbfWriterTest, RandomProfilesRoundTrip) {
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    auto values = randomProfile(MonoOracle::shape(), rng);
    ReadResult r = Reader::read(MonoOracle::shape(), Writer().write(MonoOracle::shape(), values));
    ASSERT_TRUE(r.ok()) << i << ": " << r.error().text();
    ASSERT_TRUE(SampleProfiles::same(r.values(), values)) << i << ":\n" << MonoOracle::describe(values);
  }
}

}  // namespace
}  // namespace tf
