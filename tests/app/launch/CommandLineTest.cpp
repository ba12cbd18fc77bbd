// The built binary's command line as a person meets it from a shell: the help lists every option,
// a refused line says why before any game starts, and a hunt's exit says how it ended.
#include "tests/app/RunTrailfang.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tf::test::Outcome;
using tf::test::runTrailfang;

// The status is what pclose returned, a wait status and not the exit code itself, so it has to be
// unpacked. A run that did not exit normally gives -1, and so does a popen that failed, because
// Outcome starts with status -1.
int exitCode(const Outcome& o) { return WIFEXITED(o.status) ? WEXITSTATUS(o.status) : -1; }
bool says(const Outcome& o, const std::string& text) { return o.output.find(text) != std::string::npos; }

TEST(CommandLine, HelpListsEveryOptionOnALineOfItsOwn) {
  const Outcome help = runTrailfang(TF_ASSET_DIR, "--help");
  ASSERT_EQ(exitCode(help), 0) << help.output;
  // Lines that start with an option, for the game and for a hunt.
  std::vector<std::string> lines;
  std::istringstream in(help.output);
  // Keeps the option's name alone: in "  --size WxH" the next space is at 8, so six characters
  // from position 2 give "--size". When nothing follows the name, find returns npos and substr
  // stops at the end of the line.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("  --", 0) == 0) lines.push_back(line.substr(2, line.find(' ', 2) - 2));
  const auto count = [&](const std::string& option) { return std::count(lines.begin(), lines.end(), option); };
  // At least once, not exactly once, because some of these options come again in the hunt's block.
  for (const char* option : {"--help", "--headless", "--frames", "--assets", "--profile-dir", "--size", "--no-vsync",
                             "--autoplay", "--seed", "--max-seconds", "--dump", "--screenshot", "--menu", "--language",
                             "--lobby", "--lobby-port", "--backend", "--account"})
    EXPECT_GE(count(option), 1) << option;
  // These belong to a hunt alone, so a second line for one of them would be a stray repeat.
  for (const char* option : {"--hunt", "--record", "--script", "--mid-attack", "--hash-every"})
    EXPECT_EQ(count(option), 1) << option;
  // The hunt's own block repeats the options it shares with the game.
  for (const char* option : {"--headless", "--autoplay", "--seed", "--max-seconds", "--profile-dir", "--dump",
                             "--screenshot", "--frames", "--size", "--no-vsync", "--assets"})
    EXPECT_EQ(count(option), 2) << option;
}

TEST(CommandLine, ARefusedLineSaysWhyAndStartsNoGame) {
  const fs::path profile = tf::test::profileFolder("refused");
  struct Case {
    std::string args, why;
  };
  // Each reason is searched for as a part of the output, so a case may give just the end of its
  // message. In "800x9" the width lies within 16 to 16384 and only the height is refused.
  const std::vector<Case> cases = {
      {"--size 0x0", "--size wants WxH with each side from 16 to 16384 pixels, not \"0x0\": its width is 0"},
      {"--headless --frames 0", "--frames wants a whole number from 1 to 1000000000, not \"0\""},
      {"--hunt 1:1 --headless --size 800x9", "not \"800x9\": its height is 9"},
      {"--hunt 1:1 --headless --seed -3", "--seed wants a whole number, not \"-3\""},
      {"--hunt 1:99 --headless", "there is no hunt 99 on map 1"},
      {"--hunt 1:99", "there is no hunt 99 on map 1"},  // the window's line too
      {"--hunt 1:1 --script /nowhere/fingers.json --frames 5",
       "the input timeline /nowhere/fingers.json could not be read"},
      {"--hunt 1:1 --headless --script /nowhere/fingers.json",
       "the input timeline /nowhere/fingers.json could not be read"},
      {"--hunt 1:1 --headless --max-seconds 2 --record /nowhere/fingers.json", "cannot write /nowhere/fingers.json"},
  };
  for (const Case& c : cases) {
    // The profile folder is a complete, valid one, so the refusal can only come from the arguments
    // under test.
    const Outcome o = runTrailfang(TF_ASSET_DIR, c.args + " --profile-dir " + profile.string());
    // Exit code 2 stands for a refused line, apart from the 4 of a hunt that ran out of time.
    EXPECT_EQ(exitCode(o), 2) << c.args << "\n" << o.output;
    // The two checks after this one search the whole output, so a new case whose reason contains
    // "host" or "Handle" would fail there.
    EXPECT_TRUE(says(o, c.why)) << c.args << "\n" << o.output;
    // Refused before the game: no network host, no advert, no hub.
    EXPECT_FALSE(says(o, "host")) << c.args << "\n" << o.output;
    EXPECT_FALSE(says(o, "Handle")) << c.args << "\n" << o.output;
  }
}

TEST(CommandLine, AHeadlessHuntWithoutTheBotSaysInItsExitHowItEnded) {
  const fs::path profile = tf::test::profileFolder("timed-out");
  // Without --autoplay nobody plays the hunter, so the limit of 3 seconds is what ends the hunt.
  const Outcome nobody =
      runTrailfang(TF_ASSET_DIR, "--hunt 1:1 --headless --max-seconds 3 --profile-dir " + profile.string());
  EXPECT_EQ(exitCode(nobody), 4) << nobody.output;
  EXPECT_TRUE(says(nobody, "hunt 1:1 timeout after")) << nobody.output;
  // The recording goes into the profile folder, which is emptied and made anew for each run, so
  // the file found at the end cannot be left over from an earlier one.
  const fs::path record = profile / "fingers.json";
  const Outcome recorded = runTrailfang(TF_ASSET_DIR, "--hunt 1:1 --headless --max-seconds 2 --record " +
                                                          record.string() + " --profile-dir " + profile.string());
  // Recording does not change the exit code: running out of time still gives 4.
  EXPECT_EQ(exitCode(recorded), 4) << recorded.output;
  EXPECT_TRUE(fs::exists(record));
}

}  // namespace
