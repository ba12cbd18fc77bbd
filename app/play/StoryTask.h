#pragma once
// The whole-game bot at the story's tutorial menu (home menu 11, opened by the progression): it
// reads the message and presses the menu's next control, which takes the story on (the
// training hunt first, then the board and the menus it marks).
#include "app/play/HubTask.h"

namespace tf::app {

class StoryTask final : public HubTask {
 public:
  const char* name() const override { return "story"; }
  void begin(BotContext&) override { pressed_ = 0; }
  Step step(BotContext& c) override;

 private:
  int pressed_ = 0;
  bool saidNoControl_ = false;
};

}  // namespace tf::app
