#pragma once
// The account the whole-game bot logs in with on the first run's page (registering it when the
// service knows no such account), typed in as a player types it.
#include <string>

namespace tf::app {

struct BotAccount {
  std::string email, password;
};

}  // namespace tf::app
