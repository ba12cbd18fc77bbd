/*
 * Checks that a LogCapture records only lines logged during its own lifetime and that nested
 * captures both receive a line, so "both" reaches inner and outer while "before 1" reaches
 * neither.
 */
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

namespace tf::log {

TEST(LogCapture, SeesOnlyWhatIsLoggedWhileItLives) {
  error("before {}", 1);
  LogCapture capture;
  warn("Command {} called on client.", "CmdMove");
  {
    LogCapture inner;
    info("both");
    EXPECT_TRUE(inner.contains("both"));
    EXPECT_FALSE(inner.contains("before 1"));
  }
  info("after");
  EXPECT_TRUE(capture.contains("Command CmdMove called on client."));
  EXPECT_TRUE(capture.containsPart("CmdMove"));
  EXPECT_FALSE(capture.contains("before 1"));
  EXPECT_EQ(capture.count("both"), 1);
  EXPECT_EQ(capture.entries().size(), 3u);
  EXPECT_EQ(capture.entries()[0].level, Level::Warn);
}

}  // namespace tf::log
