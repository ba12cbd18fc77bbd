#pragma once
// What the trailfang command line asks for (the hunt tool's --hunt line is HuntArgs').
#include "app/play/BotAccount.h"
#include "app/play/BotLobby.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tf::app {

struct LaunchOptions {
  // Window: the game in a window (headless when there is no display). Headless: the game with
  // no window. Screenshot: the hub drawn offscreen into a PNG.
  enum class Mode { Window, Headless, Screenshot };

  Mode mode = Mode::Window;
  std::optional<int> frames;  // how many to run; the default depends on the mode
  std::filesystem::path assets;
  std::filesystem::path profileDir;  // empty: the per-user data folder
  std::string backend;               // the account service; empty: offline
  std::filesystem::path screenshot;
  std::optional<int> menu;            // screenshot: the menu open in the picture (0-11)
  std::optional<int> language;        // screenshot: the profile's language for the picture (1-4)
  bool autoplay = false;              // headless: the whole-game bot plays
  std::uint64_t seed = 1;             // autoplay: the random source's seed
  double maxSeconds = 180;            // autoplay: game time to play
  std::filesystem::path dump;         // autoplay: what the bot did, as JSON
  BotLobby lobby = BotLobby::None;    // autoplay: hunts in a lobby of this machine
  std::optional<int> lobbyPort;       // autoplay: the lobby's discovery port
  std::optional<BotAccount> account;  // autoplay: logged in or registered on the first run's page
  bool advert = false;                // autoplay: the house advert is on even offline, as in a window
  Vec2 size{1280, 720};
  bool vsync = true;

  static constexpr const char* kUsage =
      "usage: trailfang [--headless] [--frames N] [--assets DIR] [--profile-dir DIR] [--size WxH] [--no-vsync]\n"
      "                 [--backend http://127.0.0.1:PORT | https://HOST[:PORT]]\n"
      "       trailfang --headless --autoplay [--seed N] [--max-seconds S] [--profile-dir DIR] [--dump FILE]\n"
      "                 [--lobby ROLE] [--lobby-port N] [--advert] [--backend URL [--account EMAIL:PASSWORD]]\n"
      "       trailfang --screenshot FILE.png [--frames N] [--menu MODE] [--language L] [--profile-dir DIR]\n"
      "       trailfang --hunt MAP:HUNT ...   (a developer's hunt, see the README)\n"
      "trailfang --help lists every option.\n";
  // Nothing, with the reason in `error`, on arguments it does not understand.
  static std::optional<LaunchOptions> parse(int argc, char** argv, std::filesystem::path defaultAssets,
                                            std::string& error);
};

}  // namespace tf::app
