#pragma once
// The whole-game bot: it plays the game from the hub through touches only, as a player would,
// and types only into the login form's fields.
// At home it runs its hub tasks in order, one press at a time whenever the hub is still; in a
// hunt the hunter bot plays and taps the result screen's way home (a hunt that drags on past
// five minutes it quits from the pause menu). Each panel's driving is a
// task of its own.
#include "app/hunt/HunterBot.h"
#include "app/play/BotAccount.h"
#include "app/play/BotFingers.h"
#include "app/play/BotKeyboard.h"
#include "app/play/BotLobby.h"
#include "app/play/CraftGoal.h"
#include "app/play/HubTask.h"
#include "app/play/HubView.h"
#include "app/play/HuntWatch.h"
#include "engine/input/InputSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tf::app {

class GameBot final : public InputSource {
 public:
  // With an account, the first run's page logs in with it (registering it when it is new).
  GameBot(Engine& engine, UiManager& ui, PlayRecord& record, std::uint64_t seed, BotLobby lobby = BotLobby::None,
          std::optional<BotAccount> account = std::nullopt);

  void poll(double now, std::vector<TouchEvent>& out) override;
  void pollDesktop(DesktopInput& out) override { keyboard_.deliver(out); }
  void textInput(std::optional<TextInputArea> area) override { keyboard_.shown(area); }
  std::optional<Vec2> screenSize() const override { return HunterBot::kScreen; }

  HuntWatch& watch() { return watch_; }

 private:
  void atHome(double now, HomeScreenUi& home);
  // The goal follows the profile: a craft or a hunt's pay changes it.
  void followGoal(BotContext& c, const HomeScreenUi& home);
  // A hunt that has gone on too long is left through the pause menu's quit.
  void giveUp(double now);

  Engine& engine_;
  HubView view_;
  PlayRecord& record_;
  HunterBot hunter_;
  HuntWatch watch_;
  CraftGoal goal_;
  BotFingers fingers_;
  BotKeyboard keyboard_;
  std::vector<std::unique_ptr<HubTask>> tasks_;
  std::size_t current_ = 0;
  const HomeScreenUi* visit_ = nullptr;  // the hub of the current visit home
  double nextAt_ = 0;                    // the bot's clock: when to look again
};

}  // namespace tf::app
