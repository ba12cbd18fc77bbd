#pragma once
// Starts one hunt the way the home hub does: once the game has booted into the hub, the hunt's
// description is read from the hunt files through the hunt info panel, then the home screen's
// hunt start runs (targets to the in-hunt menu, the start code, the map). A hunt whose
// monsters have no template yet is refused, naming them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {
class Engine;
struct GameScene;
}  // namespace tf

namespace tf::app {

struct HuntChoice {
  int map = 1;
  int hunt = 1;
  // "MAP:HUNT", both decimal, map 1-8 and hunt 1 or more.
  static std::optional<HuntChoice> parse(std::string_view text);
};

class HuntLaunch {
 public:
  // Runs frames until the hub is up and this phone hosts its game; false after `maxFrames`.
  static bool boot(Engine& engine, const GameScene& scene, int maxFrames = 1200);
  // The monster templates a hunt names that are not in the assets (empty when all are).
  static std::vector<std::string> missingTemplates(Engine& engine, const HuntChoice& choice);
  // Whether the hunt is in the assets with a template for each of its monsters; false with the
  // reason in `error`. The second form reads the asset folder only, before any game starts.
  static bool playable(Engine& engine, const HuntChoice& choice, std::string& error);
  static bool playable(const std::filesystem::path& assets, const HuntChoice& choice, std::string& error);
  // The hub's hunt start; false (with the reason in `error`) when the hunt cannot be played.
  static bool start(Engine& engine, const GameScene& scene, const HuntChoice& choice, std::string& error);
};

}  // namespace tf::app
