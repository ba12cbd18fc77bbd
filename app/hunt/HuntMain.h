#pragma once
// trailfang --hunt MAP:HUNT: a hunt started from the command line as the home hub starts it,
// in the window, headless for tests and checks, or offscreen into a screenshot.
//   --headless            no window: the hunt runs on the fixed frame time to its end; the
//                         exit is 0 when won, kFailedExit or kTimeoutExit when not (0 with
//                         --autoplay, whose result is in the output and the dump)
//   --autoplay            the hunter bot plays (through touches); in the window the game
//                         quits a few seconds after the hunt's result
//   --seed N              the random source's seed
//   --max-seconds S       a headless hunt that lasts longer ends as "timeout"
//   --profile-dir DIR     the profile's folder instead of the platform's data folder
//   --dump FILE           the hunt's result as JSON (headless)
//   --record FILE         the fingers of the hunt, as an input timeline
//   --script FILE         play such a timeline back (headless or in the window)
//   --screenshot FILE     run the hunt offscreen for --frames N frames and write a PNG
//   --mid-attack          with --screenshot: the picture is taken as soon as a big monster is
//                         half way through an attack (within --frames frames)
//   --hash-every N        state hashes every N frames into the dump (determinism checks)
//   --size WxH            window or screenshot size; --no-vsync: do not wait for the display
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tf::app {

struct HuntArgs {
  std::string hunt;
  bool headless = false, autoplay = false;
  std::uint64_t seed = 1;
  bool seeded = false;
  double maxSeconds = 300;
  std::filesystem::path profileDir, dump, record, script, screenshot, assets;
  int frames = 900;
  bool framesGiven = false;  // in the window: stop after that many frames
  int hashEvery = 0;
  int width = 1280, height = 720;
  bool vsync = true;
  bool midAttack = false;

  // Nothing, with the reason in `error`, on arguments it does not understand.
  static std::optional<HuntArgs> parse(int argc, char** argv, std::filesystem::path defaultAssets, std::string& error);
};

class HuntMain {
 public:
  // A headless hunt without the bot ends with 0 when won, these when not.
  static constexpr int kFailedExit = 3, kTimeoutExit = 4;
  static constexpr double kResultShownSeconds = 4;  // the window's bot hunt, before it quits

  static bool wanted(int argc, char** argv);  // --hunt is among the arguments
  static int run(int argc, char** argv, const std::filesystem::path& defaultAssets);
};

}  // namespace tf::app
