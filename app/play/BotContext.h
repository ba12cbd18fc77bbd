#pragma once
// What a hub task of the whole-game bot works with: the view of the screen, the finger, the
// keyboard, the record, the goal it gathers for, the clocks, and the presses every task needs (a button, a menu's
// button).
#include "app/play/BotFingers.h"
#include "app/play/BotKeyboard.h"
#include "app/play/CraftGoal.h"
#include "app/play/HubView.h"
#include "app/play/PlayRecord.h"

#include <string>

namespace tf::app {

struct BotContext {
  HubView& view;
  BotFingers& fingers;
  BotKeyboard& keyboard;
  PlayRecord& record;
  const CraftGoal& goal;
  double now = 0;       // the bot's clock, for its fingers
  double gameTime = 0;  // the game's, for the record

  void note(const std::string& line) { record.note(gameTime, line); }
  // A tap on the button's middle. False when there is none.
  bool press(const Button* button);
  // Opens menu `mode` with its button (true: pressed), unless it is open already.
  bool openMenu(int mode);
  // Closes the open menu with its button (true: pressed).
  bool closeMenu();
};

}  // namespace tf::app
