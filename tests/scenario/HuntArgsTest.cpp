// The command line of a hunt started directly: what it accepts and what it refuses, and why.
#include "app/hunt/HuntMain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {
namespace {

// Feeds word lists to the hunt command line's parser and checks the fields it fills or the reason
// it gives for refusing. The tests share one helper that turns a list of words into an argument
// array; an empty result means the line was refused, with the reason left in the error string.
std::optional<app::HuntArgs> parse(std::vector<std::string> words, std::string& error) {
  // The program's name takes the first slot, as in a real argv. It goes in before the pointers are
  // gathered, because inserting can move the strings they point to.
  words.insert(words.begin(), "trailfang");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  return app::HuntArgs::parse(static_cast<int>(argv.size()), argv.data(), "assets", error);
}

TEST(HuntArgs, AWholeHeadlessLineIsReadIntoItsFields) {
  std::string error;
  const auto a = parse({"--headless", "--hunt", "3:12", "--autoplay", "--seed", "42", "--max-seconds", "90.5",
                        "--profile-dir", "p", "--dump", "d.json", "--size", "800x600", "--no-vsync", "--frames", "30"},
                       error);
  ASSERT_TRUE(a) << error;
  EXPECT_EQ(a->hunt, "3:12");
  EXPECT_TRUE(a->headless && a->autoplay && a->seeded && a->framesGiven);
  EXPECT_EQ(a->seed, 42u);
  EXPECT_DOUBLE_EQ(a->maxSeconds, 90.5);
  EXPECT_EQ(a->profileDir, "p");
  EXPECT_EQ(a->dump, "d.json");
  EXPECT_EQ(a->width, 800);
  EXPECT_EQ(a->height, 600);
  EXPECT_FALSE(a->vsync);
  EXPECT_EQ(a->frames, 30);
  EXPECT_EQ(a->assets, "assets");
}

TEST(HuntArgs, TheWindowWaitsForTheDisplayUnlessTold) {
  std::string error;
  const auto a = parse({"--hunt", "1:1"}, error);
  ASSERT_TRUE(a) << error;
  EXPECT_TRUE(a->vsync);
  EXPECT_FALSE(a->seeded);
}

TEST(HuntArgs, BadLinesAreRefusedWithTheReason) {
  struct Case {
    std::vector<std::string> words;
    std::string why;
  };
  // Hunts count from 1, so 1:0 is refused; 800 lacks a height, and 0x600 has both parts but no
  // width.
  const std::vector<Case> cases = {
      {{"--hunt", "9:1"}, "--hunt wants MAP:HUNT"},
      {{"--hunt", "1:0"}, "--hunt wants MAP:HUNT"},
      {{"--hunt"}, "--hunt needs a value"},
      {{"--hunt", "1:1", "--seed", "x"}, "--seed wants a whole number"},
      {{"--hunt", "1:1", "--max-seconds", "0"}, "--max-seconds wants a positive number"},
      {{"--hunt", "1:1", "--frames", "-5"}, "--frames wants a positive number"},
      {{"--hunt", "1:1", "--size", "800"}, "--size wants WxH"},
      {{"--hunt", "1:1", "--size", "0x600"}, "--size wants WxH"},
      {{"--hunt", "1:1", "--vsync-off"}, "unknown argument --vsync-off"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.words, error)) << c.why;
    // Searching backwards from position 0 can match only at the very start, so the error must
    // begin with the reason but may say more after it.
    EXPECT_EQ(error.rfind(c.why, 0), 0u) << "got \"" << error << "\" for " << c.why;
  }
}

}  // namespace
}  // namespace tf::test
