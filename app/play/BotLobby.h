#pragma once

namespace tf::app {

// How the whole-game bot hunts: alone, or in a lobby it hosts or joins.
enum class BotLobby { None, Host, Join };

}  // namespace tf::app
