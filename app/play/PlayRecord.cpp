/*
 * Collects what the bot does into lists and counters, writes a trace line for most events as they
 * come, and turns the whole into JSON at the end. A hunt is chosen first and becomes an entry only
 * in huntStarted(); its result and seconds are filled in later through the entry, and the loss and
 * win counts read them from there.
 */
#include "app/play/PlayRecord.h"

#include "game/data/PlayerData.h"
#include "game/data/ProfileDefaults.h"

#include <nlohmann/json.hpp>

namespace tf::app {

std::string huntCode(int map, int localIndex) { return std::to_string(map) + ":" + std::to_string(localIndex); }

// Without a trace file nothing is written, but the callers still keep their counts. Seconds are
// cut, not rounded: 125.9 prints as [  2:05].
void PlayRecord::note(double gameTime, const std::string& line) {
  if (!trace_) return;
  const int t = static_cast<int>(gameTime);
  std::fprintf(trace_, "[%3d:%02d] %s\n", t / 60, t % 60, line.c_str());
  // Flushed line by line, so the trace can be followed while the game runs.
  std::fflush(trace_);
}

// Uses up the choice, so the next hunt cannot inherit it; with none chosen the entry is 0:0. The
// reference holds only until the next hunt is added, which may move the entries.
HuntEntry& PlayRecord::huntStarted(double gameTime) {
  const HuntEntry h = chosen_.value_or(HuntEntry{});
  chosen_.reset();
  note(gameTime, "hunt " + huntCode(h.map, h.localIndex) + " begins");
  return hunts_.emplace_back(h);
}

int PlayRecord::losses(int map, int localIndex) const {
  int n = 0;
  for (const HuntEntry& h : hunts_)
    n += h.map == map && h.localIndex == localIndex && (h.result == "failed" || h.result == "quit");
  return n;
}

// Walks back from the newest hunt: with five hunts and the last loss at index 2, the answer is 5 -
// 1 - 2 = 2. A loss in the newest hunt gives 0.
std::optional<int> PlayRecord::huntsSinceLoss(int map, int localIndex) const {
  for (std::size_t i = hunts_.size(); i-- > 0;) {
    const HuntEntry& h = hunts_[i];
    if (h.map == map && h.localIndex == localIndex && (h.result == "failed" || h.result == "quit"))
      return static_cast<int>(hunts_.size() - 1 - i);
  }
  return std::nullopt;
}

void PlayRecord::crafted(double gameTime, CraftEntry c) {
  // Traced before the entry is moved away.
  note(gameTime, std::string(c.upgrade ? "upgraded " : "crafted ") + c.kind + " " + std::to_string(c.code));
  crafts_.push_back(std::move(c));
}

void PlayRecord::used(double gameTime, const std::string& what, const std::string& detail) {
  note(gameTime, what + ": " + detail);
  ++uses_[what];
}

void PlayRecord::loggedIn(double gameTime, LoginEntry entry) {
  note(gameTime, "login: " + entry.how + " as \"" + entry.player + "\"");
  login_ = std::move(entry);
}

int PlayRecord::huntsWon() const {
  int n = 0;
  for (const HuntEntry& h : hunts_) n += h.result == "won";
  return n;
}

std::string PlayRecord::toJson(const PlayerData& end, double gameSeconds, int errorsLogged) const {
  nlohmann::json j;
  j["gameSeconds"] = gameSeconds;
  // Set as an array up front, so that a run without hunts dumps [] and not null.
  j["hunts"] = nlohmann::json::array();
  for (const HuntEntry& h : hunts_)
    j["hunts"].push_back({{"map", h.map},
                          {"localIndex", h.localIndex},
                          {"result", h.result},
                          {"seconds", h.seconds},
                          {"players", h.players}});
  j["crafts"] = nlohmann::json::array();
  for (const CraftEntry& c : crafts_)
    j["crafts"].push_back({{"kind", c.kind}, {"code", c.code}, {"upgrade", c.upgrade}});
  j["uses"] = uses_;
  j["login"] = login_ ? nlohmann::json{{"how", login_->how}, {"player", login_->player}, {"profile", login_->profile}}
                      : nlohmann::json();
  j["skillsEquipped"] = end.skillsEquipped;
  j["baits"] = nlohmann::json::object();
  if (end.baitOwned)
    for (const auto& [k, v] : *end.baitOwned) j["baits"][std::to_string(k)] = v;
  j["searches"] = nlohmann::json::array();
  for (const auto& t : end.huntsearch) j["searches"].push_back(t.value_or(""));
  j["equipment"] = {{"armor", end.equipedArmor}, {"bow", end.equipedWeapon}, {"items", end.itemsEquipped}};
  nlohmann::json materials = nlohmann::json::object();
  int money = 0;
  if (end.materialOwned)
    for (const auto& [k, v] : *end.materialOwned) {
      // Money is kept among the materials under its own key; it is taken out here and dumped as a
      // separate number.
      if (k == ProfileDefaults::kMoneyKey)
        money = v;
      else
        materials[std::to_string(k)] = v;
    }
  j["money"] = money;
  j["materials"] = materials;
  j["tutorialState"] = end.tutorialState;
  j["player"] = end.playername.value_or("");
  j["languageIndex"] = end.languageIndex;
  j["errorsLogged"] = errorsLogged;
  return j.dump(1) + "\n";
}

}  // namespace tf::app
