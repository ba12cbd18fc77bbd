#pragma once
// The whole-game bot in a lobby. A host opens the lobby with the hunt put there, hosts, readies
// and starts once everyone is ready and someone has joined (alone after a while). A client
// opens the lobby, searches, joins the first lobby found and readies; the host's start takes it
// into the hunt.
#include "app/play/HubTask.h"

#include <chrono>
#include <optional>

namespace tf::app {

class LobbyTask final : public HubTask {
 public:
  static constexpr double kAloneAfter = 90;   // game seconds a host waits for company
  static constexpr double kConnectTime = 10;  // game seconds a connection may take
  // The other phones' messages come in real time, however fast a headless game runs: each wait
  // lasts this long on the wall clock too.
  static constexpr std::chrono::seconds kAloneAfterReal{20};
  static constexpr std::chrono::seconds kConnectTimeReal{3};

  explicit LobbyTask(bool host) : host_(host) {}
  const char* name() const override { return host_ ? "lobby host" : "lobby join"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  Step hostStep(BotContext& c, HomeScreenUi& home);
  Step joinStep(BotContext& c, HomeScreenUi& home);
  bool startShown(HomeScreenUi& home) const;

  using Clock = std::chrono::steady_clock;

  bool host_;
  double since_ = 0;                         // game time the visit's lobby work began
  std::optional<Clock::time_point> hosted_;  // when this visit's lobby was first seen hosted
  bool started_ = false;
  bool saidWaiting_ = false;
  std::optional<double> pressedJoinAt_;  // game time of the last press on a lobby of the list
  Clock::time_point pressedJoinAtReal_;
};

}  // namespace tf::app
