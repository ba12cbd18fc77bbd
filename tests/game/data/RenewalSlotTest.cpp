/*
 * Checks that a slot's text of code and time survives parsing and printing, and that text which
 * can't be read gives code -1.
 */
#include "game/data/RenewalSlot.h"

#include <gtest/gtest.h>

namespace tf {

TEST(RenewalSlots, ReadWriteAndUnreadableTextIsDueAtOnce) {
  const DateTime now = *DateTime::fromParts(2026, 12, 21, 10, 0, 0);
  const RenewalSlot s = RenewalSlot::parse(std::string("23|12/22/2026 00:00:00"));
  EXPECT_EQ(s.code, 23);
  EXPECT_FALSE(s.isDue(now));
  EXPECT_TRUE(s.isDue(*DateTime::fromParts(2026, 12, 22)));  // due at the time itself
  EXPECT_EQ(s.toString(), "23|12/22/2026 00:00:00");
  EXPECT_EQ(RenewalSlot::parse(s.toString()).renewAt, s.renewAt);

  // Dates are month first on a 24-hour clock: 22/12/2026 fails because there is no month 22, and a
  // trailing PM fails too.
  for (const std::optional<std::string>& bad :
       {std::optional<std::string>(), std::optional<std::string>("x|12/22/2026 00:00:00"),
        std::optional<std::string>("5|22/12/2026 00:00:00"), std::optional<std::string>("5"),
        std::optional<std::string>("5|12/22/2026 12:00:00 PM"), std::optional<std::string>("")}) {
    const RenewalSlot r = RenewalSlot::parse(bad);
    EXPECT_EQ(r.code, -1);
    EXPECT_TRUE(r.isDue(now)) << bad.value_or("(null)");
  }
  // The minimum time in a player's clock (no server time yet) makes nothing due.
  EXPECT_FALSE(s.isDue(DateTime::minValue()));
  // The same kind of slot is due at an ordinary time above, so the minimum time wins even over
  // code -1.
  EXPECT_FALSE(RenewalSlot::parse(std::string("junk")).isDue(DateTime::minValue()));
}

}  // namespace tf
