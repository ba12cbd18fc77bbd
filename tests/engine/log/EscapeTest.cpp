/*
 * Compares escaped's output with fixed examples: line breaks, control codes and broken UTF-8
 * become visible escapes, while accented and Chinese characters pass unchanged.
 */
#include "engine/log/Escape.h"

#include <gtest/gtest.h>

namespace tf::log {
namespace {

TEST(Escaped, OutsideTextCannotForgeLinesOrHideItself) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"Monsters/Boss", "Monsters/Boss"},
      {"Jäger 狩人", "Jäger 狩人"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"x\n[error] fake line", "x\\n[error] fake line"},
      {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
      {"it's \\ here", "it\\'s \\\\ here"},
      {"\xe2\x80\xaegnp.exe", "\\u{202e}gnp.exe"},              // right-to-left override
      {"\xc2\x85next", "\\u{0085}next"},                        // C1 next line
      {"\xff\xc3(\xed\xa0\x80", "\\xff\\xc3(\\xed\\xa0\\x80"},  // not UTF-8, a surrogate
      {std::string("nul\0in", 6), "nul\\x00in"},
  };
  // The expected text names the failing case, since printing the raw input could disturb the
  // terminal.
  for (const Case& c : cases) EXPECT_EQ(escaped(c.in), c.out) << c.out;
}

TEST(Escaped, LongTextIsCutAndItsLengthTold) {
  EXPECT_EQ(escaped(std::string(300, 'a'), 4), "aaaa... (300 bytes in all)");
  // Text of exactly the limit is kept whole; the cut begins one byte later.
  EXPECT_EQ(escaped("abcd", 4), "abcd");
}

}  // namespace
}  // namespace tf::log
