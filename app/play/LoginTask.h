#pragma once
// The whole-game bot on the first run's login page: it picks a language (seed N the N-th for
// seeds 1-4, and round again) and starts as a guest.
#include "app/play/HubTask.h"

#include <cstdint>

namespace tf::app {

class LoginTask final : public HubTask {
 public:
  explicit LoginTask(std::uint64_t seed) : language_(static_cast<int>((seed + 3) % 4) + 1) {}
  const char* name() const override { return "login"; }
  void begin(BotContext&) override { tries_ = 0; }
  Step step(BotContext& c) override;

 private:
  int language_;
  int tries_ = 0;
  bool guest_ = false;  // the guest start was pressed
};

}  // namespace tf::app
