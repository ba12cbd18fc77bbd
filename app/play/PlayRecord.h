#pragma once
// What the whole-game bot did, as it happens (a readable trace line for each step) and as a
// JSON dump at the end: every hunt started, every craft, an account's login, and the profile's
// state when it stopped (equipment worn, money, materials, tutorialState).
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tf {
struct PlayerData;
}

namespace tf::app {

struct HuntEntry {
  int map = 0, localIndex = 0;
  std::string result = "unfinished";  // "won", "failed", "quit", "trained" (the guided first hunt done),
                                      // or "unfinished" when the time ran out
  double seconds = 0;                 // game time from the curtain's opening to the result
  int players = 1;                    // in the network game when the hunt began
};

struct CraftEntry {
  std::string kind;  // "armor", "bow" or "item"
  int code = 0;      // the crafted item's code (level × 100 + index for gear)
  bool upgrade = false;
};

// How the first run's page let the bot in with its account, and the profile it then held as
// the account's user data holds one.
struct LoginEntry {
  std::string how;  // "registered" or "logged in"
  std::string player;
  std::map<std::string, std::string> profile;
};

// A hunt as the trace names it: "map:local".
std::string huntCode(int map, int localIndex);

class PlayRecord {
 public:
  explicit PlayRecord(std::FILE* trace) : trace_(trace) {}

  // A trace line stamped with the game time.
  void note(double gameTime, const std::string& line);
  // The hunt whose start the bot has pressed; it counts as started once its map is up.
  void huntChosen(int map, int localIndex) { chosen_ = {map, localIndex}; }
  std::optional<HuntEntry> chosen() const { return chosen_; }
  HuntEntry& huntStarted(double gameTime);
  HuntEntry* currentHunt() { return hunts_.empty() ? nullptr : &hunts_.back(); }
  void crafted(double gameTime, CraftEntry c);
  // A use of a hub panel (the shop, a promotion, a scout, a skill, the book): traced and counted.
  void used(double gameTime, const std::string& what, const std::string& detail);

  void loggedIn(double gameTime, LoginEntry entry);

  const std::vector<HuntEntry>& hunts() const { return hunts_; }
  const std::vector<CraftEntry>& crafts() const { return crafts_; }
  const std::map<std::string, int>& uses() const { return uses_; }
  int huntsWon() const;
  // How often hunt map:localIndex ended failed or quit.
  int losses(int map, int localIndex) const;
  // How many hunts have started since hunt map:localIndex last ended failed or quit; nothing
  // when it never has.
  std::optional<int> huntsSinceLoss(int map, int localIndex) const;

  // The dump: the hunts and crafts, the account's login, the profile at the end, the game time played and the
  // errors the log saw.
  std::string toJson(const PlayerData& end, double gameSeconds, int errorsLogged) const;

 private:
  std::FILE* trace_;
  std::vector<HuntEntry> hunts_;
  std::vector<CraftEntry> crafts_;
  std::map<std::string, int> uses_;
  std::optional<HuntEntry> chosen_;
  std::optional<LoginEntry> login_;
};

}  // namespace tf::app
