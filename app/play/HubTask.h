#pragma once
// One panel's driving by the whole-game bot: on each visit home the bot runs its tasks in
// order, asking the current one for its next press whenever the hub is still. A task reads the
// screen through the view and presses through the fingers only.
#include "app/play/BotContext.h"

namespace tf::app {

class HubTask {
 public:
  enum class Step {
    Pressed,  // a press is on its way: ask again once the hub is still after it
    Waiting,  // nothing to press yet: ask again soon
    Done      // nothing more to do on this visit
  };

  virtual ~HubTask() = default;
  virtual const char* name() const = 0;
  // A new visit home starts.
  virtual void begin(BotContext&) {}
  virtual Step step(BotContext& c) = 0;
};

}  // namespace tf::app
