#pragma once
// trailfang --headless --autoplay: the whole-game bot plays the game from the profile's folder
// (a new profile when it holds none) on the headless engine's fixed frame time until the game
// time is up, prints a readable trace of what it did and, when asked, writes the dump. With a
// backend its guest logs in silently, which gives the game the server's time; with an account
// too, the first run's page logs in with it instead.
#include "app/play/BotAccount.h"
#include "app/play/BotLobby.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace tf::app {

struct AutoplayOptions {
  std::filesystem::path assets, profileDir, dump;
  std::uint64_t seed = 1;
  double maxSeconds = 180;
  BotLobby lobby = BotLobby::None;
  std::optional<int> lobbyPort;       // the discovery's; unset: the game's own
  std::string backend;                // the account service, whose login gives the server time; empty: offline
  std::optional<BotAccount> account;  // logged in (or registered) on the first run's page; none: a guest
  bool advert = false;                // the house advert without a backend too
};

class AutoplayMain {
 public:
  static int run(const AutoplayOptions& options, std::FILE* trace);
};

}  // namespace tf::app
