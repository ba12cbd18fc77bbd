/*
 * Drives a RepeatLimiter on a clock the test moves and reads what reaches the log through a
 * LogCapture. Each pair of source and kind may write its first few lines; later ones are only
 * counted and come out as one summary, through a later write, tick, flush or the limiter's
 * destruction.
 */
#include "engine/log/LogCapture.h"
#include "engine/log/RepeatLimiter.h"

#include <gtest/gtest.h>

namespace tf::log {
namespace {

// A limiter on a clock the test moves.
struct Limited {
  double now = 100;
  // Declared before the limiter, so it is destroyed after it and still exists when the limiter's
  // destructor writes its last summaries.
  LogCapture capture;
  RepeatLimiter limiter{RepeatLimits{.burst = 3, .interval = 10, .maxKeys = 4}, [this] { return now; }};
  void line(std::string_view source, std::string_view kind, int n = 1) {
    for (int i = 0; i < n; ++i)
      limiter.write(Level::Warn, source, kind, fmt::format("{} from {} #{}", kind, source, i));
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Entry& e : capture.entries()) out.push_back(e.text);
    return out;
  }
};

TEST(RepeatLimiter, WritesTheFirstFewThenOneCountedSummaryPerInterval) {
  Limited l;
  l.line("10.0.0.9", "bad record", 1000);
  EXPECT_EQ(l.texts(), (std::vector<std::string>{"bad record from 10.0.0.9 #0", "bad record from 10.0.0.9 #1",
                                                 "bad record from 10.0.0.9 #2"}));
  EXPECT_EQ(l.limiter.heldBack(), 997u);
  // Reaching the interval exactly is enough. The first of the next 500 lines releases the summary
  // of the 997 held back, quoting the latest of them, #999; that line and the 499 after it are
  // then held for the next summary.
  l.now += 10;
  l.capture.clear();
  l.line("10.0.0.9", "bad record", 500);  // the flood goes on: only its summaries now
  EXPECT_EQ(l.texts(), (std::vector<std::string>{"Repeated 997 more times from 10.0.0.9 in 10 s: "
                                                 "bad record from 10.0.0.9 #999"}));
  l.capture.clear();
  l.now += 10;
  l.limiter.tick();  // the flood has stopped; its last summary still comes
  EXPECT_EQ(l.texts(),
            (std::vector<std::string>{"Repeated 500 more times from 10.0.0.9 in 10 s: bad record from 10.0.0.9 #499"}));
  for (const Entry& e : l.capture.entries()) EXPECT_EQ(e.level, Level::Warn);
}

TEST(RepeatLimiter, AQuietIntervalStartsAfresh) {
  Limited l;
  l.line("a", "k", 3);
  // Nothing was held back, so after 11 s the pair has its full burst again: three lines before and
  // three of the next four make six. The fourth is held and flushed at the same clock reading,
  // hence "in 0 s".
  l.now += 11;
  l.line("a", "k", 4);
  EXPECT_EQ(l.capture.entries().size(), 6u);
  l.limiter.flush();
  EXPECT_EQ(l.texts().back(), "Repeated 1 more time from a in 0 s: k from a #3");
}

TEST(RepeatLimiter, SourcesAndKindsHaveBudgetsOfTheirOwn) {
  struct Case {
    const char* source;
    const char* kind;
  };
  const Case cases[] = {{"a", "k"}, {"b", "k"}, {"a", "other"}};
  Limited l;
  for (const Case& c : cases) l.line(c.source, c.kind, 10);
  EXPECT_EQ(l.capture.entries().size(), 9u);
  l.limiter.flush();
  int summaries = 0;
  // rfind with position 0 is a prefix test. Each pair wrote 3 of its 10 lines, which leaves 7 for
  // its summary.
  for (const std::string& t : l.texts()) summaries += t.rfind("Repeated 7 more times from ", 0) == 0;
  EXPECT_EQ(summaries, 3);
}

TEST(RepeatLimiter, InventedSourcesShareOneBudgetPastTheTable) {
  Limited l;
  // The first four addresses fill the table with one line each. The other 996 share one entry,
  // which writes three and holds 993.
  for (int i = 0; i < 1000; ++i) l.line(fmt::format("10.0.{}.{}", i / 256, i % 256), "hello");
  // four keys of three lines at most, then the shared entry's three
  EXPECT_EQ(l.capture.entries().size(), 4u + 3u);
  l.limiter.flush();
  EXPECT_EQ(l.texts().back().rfind("Repeated 993 more times from other sources in 0 s: ", 0), 0u);
  l.now += 10;
  l.limiter.tick();  // the quiet keys are forgotten: new sources get room again
  l.capture.clear();
  l.line("fresh", "hello", 2);
  EXPECT_EQ(l.capture.entries().size(), 2u);
}

TEST(RepeatLimiter, WhatIsStillHeldIsWrittenWhenTheOwnerGoes) {
  LogCapture capture;
  {
    RepeatLimiter limiter(RepeatLimits{.burst = 1});
    for (int i = 0; i < 5; ++i) limiter.error("connection 2", "Bad {}", i);
    EXPECT_EQ(capture.entries().size(), 1u);
  }
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries()[1].text, "Repeated 4 more times from connection 2 in 0 s: Bad 4");
  EXPECT_EQ(capture.entries()[1].level, Level::Error);
}

}  // namespace
}  // namespace tf::log
