#pragma once
// The whole-game bot in a lobby. A host opens the lobby with the hunt put there, hosts, readies
// and starts once everyone is ready and someone has joined (alone after a while). A client
// opens the lobby, searches, joins the first lobby found and readies; the host's start takes it
// into the hunt.
#include "app/play/HubTask.h"

#include <optional>

namespace tf::app {

class LobbyTask final : public HubTask {
 public:
  static constexpr double kAloneAfter = 90;   // game seconds a host waits for company
  static constexpr double kConnectTime = 10;  // game seconds a connection may take

  explicit LobbyTask(bool host) : host_(host) {}
  const char* name() const override { return host_ ? "lobby host" : "lobby join"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  Step hostStep(BotContext& c, HomeScreenUi& home);
  Step joinStep(BotContext& c, HomeScreenUi& home);
  bool startShown(HomeScreenUi& home) const;

  bool host_;
  double since_ = 0;  // game time the visit's lobby work began
  bool started_ = false;
  bool saidWaiting_ = false;
  std::optional<double> pressedJoinAt_;  // game time of the last press on a lobby of the list
};

}  // namespace tf::app
