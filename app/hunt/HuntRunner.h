#pragma once
// Plays one hunt to its end without a window: the fixed frame time of the headless engine,
// fingers from the hunter bot, a recorded timeline or nobody, and a seeded random source, so
// that a run repeats exactly. It watches the hunt from outside (kills, the banner, the hunter's
// fall), lets the result screen take the hunter home, and reports what the profile holds.
#include "app/hunt/HuntLaunch.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tf::app {

struct HuntRunOptions {
  std::filesystem::path assets;
  HuntChoice hunt;
  bool autoplay = false;
  std::optional<std::filesystem::path> script;  // a recorded input timeline to replay
  std::optional<std::filesystem::path> record;  // write the hunt's fingers as a timeline
  std::uint64_t seed = 1;
  double maxSeconds = 300;
  std::filesystem::path profileDir;
  int hashEvery = 0;  // frames between state hashes (0: none)
};

struct HuntRunResult {
  std::string result = "timeout";  // "won", "failed" or "timeout"
  double seconds = 0;              // game time from the curtain's opening to the end of the hunt
  std::map<int, int> kills;        // portrait index -> count
  std::map<int, int> materialsGained;
  int moneyGained = 0;
  std::map<int, int> materialOwned;  // the profile after the hunt, money (327) included
  bool wentHome = false;
  std::vector<std::uint64_t> hashes;  // every hashEvery frames while the hunt runs
  std::string error;                  // set when the hunt could not be played at all

  std::string toJson() const;
};

class HuntRunner {
 public:
  static HuntRunResult run(const HuntRunOptions& options);
};

}  // namespace tf::app
