/*
 * Checks the text form of dates, their tick counts and the shape of generated identifiers.
 * Building from parts and parsing both give an optional value, so impossible input yields nothing
 * instead of a wrong date.
 */
#include "engine/time/DateTime.h"
#include "engine/time/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace tf {

TEST(DateTimeText, RoundTripsAndKnowsItsTicks) {
  const auto t = DateTime::fromParts(2026, 12, 21, 10, 0, 0);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->toString(), "12/21/2026 10:00:00");
  EXPECT_EQ(DateTime::parse("12/21/2026 10:00:00"), t);
  // 2000-01-01 is 630822816000000000 ticks in every .NET runtime.
  EXPECT_EQ(DateTime::fromParts(2000, 1, 1)->ticks(), 630822816000000000LL);
  const auto leap = DateTime::fromParts(2024, 2, 29, 23, 59, 59);
  ASSERT_TRUE(leap);
  EXPECT_EQ(DateTime::parse(leap->toString()), leap);
  // Adding a minute carries through the hour, day and month at once, from the last second of a
  // leap day into March.
  EXPECT_EQ(leap->addMinutes(1).toString(), "03/01/2024 00:00:59");
  EXPECT_EQ(t->addDays(-1).toString(), "12/20/2026 10:00:00");
}

TEST(DateTimeText, MinimumValue) {
  EXPECT_EQ(DateTime::minValue().ticks(), 0);
  EXPECT_EQ(DateTime().toString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::parse("01/01/0001 00:00:00"), DateTime::minValue());
  EXPECT_EQ(DateTime::minValue().addDays(-1), DateTime::minValue());  // saturates, never wraps
  EXPECT_LT(DateTime::minValue(), *DateTime::fromParts(1, 1, 1, 0, 0, 1));
}

TEST(DateTimeText, RejectsOtherForms) {
  // The list covers a missing time, swapped or reordered parts, trailing text, other separators, a
  // day the month lacks, hour 24 and a non-digit.
  for (const char* bad : {"", "12/21/2026", "21/12/2026 10:00:00", "12/21/2026 10:00:00 AM", "2026/12/21 10:00:00",
                          "02/30/2026 10:00:00", "12/21/2026 24:00:00", "1x/21/2026 10:00:00", "12-21-2026 10:00:00"})
    EXPECT_FALSE(DateTime::parse(bad)) << bad;
}

TEST(GuidText, IsLowerCaseVersionFourAndUnique) {
  // The fixed 4 is the version digit; the fourth group must start with 8, 9, a or b, which marks
  // the variant.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string g = Guid::newGuid();
    ASSERT_TRUE(std::regex_match(g, form)) << g;
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace tf
