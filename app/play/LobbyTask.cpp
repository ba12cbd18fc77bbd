/*
 * Brings a phone from the hub into a shared hunt by one small action per step, choosing each from
 * what the lobby shows at that moment. step() opens the lobby menu and hands over to hostStep() or
 * joinStep(), which press a button and then look for its effect on a later step. begin() must run
 * before each visit, as it clears the clocks and flags that the waits depend on.
 */
#include "app/play/LobbyTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/huntflow/UiManager.h"

#include <fmt/core.h>

namespace tf::app {
namespace {
constexpr int kJoinList = 0;
}  // namespace

void LobbyTask::begin(BotContext& c) {
  since_ = c.gameTime;
  hosted_.reset();
  started_ = false;
  saidWaiting_ = false;
  pressedJoinAt_.reset();
}

// The button that readies the host also starts the hunt, so only its label tells which press it
// would take now. A missing button, label or text counts as not shown.
bool LobbyTask::startShown(HomeScreenUi& home) const {
  const HubLobby& lobby = home.lobby();
  const GameObject* label = lobby.readyButton ? lobby.readyButton->child(0) : nullptr;
  const Text* text = label ? label->getComponent<Text>() : nullptr;
  return text && text->text() == lobby.lobbyText(6);
}

HubTask::Step LobbyTask::step(BotContext& c) {
  // No player while searching: the phone's own game is stopped until it joins one.
  HomeScreenUi* home = c.view.home();
  if (!home) return Step::Waiting;
  // A pressed start ends the task, and so does a game already starting by another way, such as the
  // host's start on a client.
  if (started_ || home->gameStart) return Step::Done;
  if (home->menus().MenuMode != HubMenus::kLobby && home->menus().noticeMode == -1) {
    if (c.openMenu(HubMenus::kLobby)) return Step::Pressed;
    c.note("lobby: no button opens the lobby");
    return Step::Done;
  }
  return host_ ? hostStep(c, *home) : joinStep(c, *home);
}

HubTask::Step LobbyTask::hostStep(BotContext& c, HomeScreenUi& home) {
  HubLobby& lobby = home.lobby();
  GameObject* panel = home.menus().lobby ? &home.menus().lobby->gameObject() : nullptr;
  if (!panel) return Step::Done;
  if (!lobby.hostStates) {
    if (!lobby.huntChosen()) {
      c.note("lobby: no hunt has been put into the lobby");
      return Step::Done;
    }
    c.note("lobby: hosting \"" + lobby.lobbyHunt->huntName + "\"");
    return c.press(c.view.buttonCalling(*panel, "hostUI")) ? Step::Pressed : Step::Done;
  }
  Button* ready = lobby.readyButton ? c.view.buttonCalling(*lobby.readyButton, "ready") : nullptr;
  if (!ready) return Step::Done;
  if (!lobby.readystate) return c.press(ready) ? Step::Pressed : Step::Done;
  const std::size_t players = home.manager ? home.manager->coPlayers.size() : 1;
  // The wall clock starts at the first step that finds the host ready, while since_ counts game
  // time from begin(). Both waits must be over before a start alone: 90 game seconds passed in 5
  // real ones still leave 15 to wait.
  if (!hosted_) hosted_ = Clock::now();
  const bool alone = c.gameTime - since_ >= kAloneAfter && Clock::now() - *hosted_ >= kAloneAfterReal;
  if (!startShown(home) || (players < 2 && !alone)) {
    if (!saidWaiting_) c.note("lobby: waiting for the other hunters");
    saidWaiting_ = true;
    return Step::Waiting;
  }
  c.note(fmt::format("lobby: starting with {} players", players));
  started_ = true;
  c.press(ready);
  return Step::Pressed;
}

HubTask::Step LobbyTask::joinStep(BotContext& c, HomeScreenUi& home) {
  HubLobby& lobby = home.lobby();
  GameObject* panel = home.menus().lobby ? &home.menus().lobby->gameObject() : nullptr;
  GameObject* list = home.menus().inputRequest ? &home.menus().inputRequest->gameObject() : nullptr;
  if (!panel || !list) return Step::Done;
  if (!lobby.joinstates) {
    if (home.menus().noticeMode != kJoinList) {
      c.note("lobby: looking for a lobby");
      return c.press(c.view.buttonCalling(*panel, "joinLobby")) ? Step::Pressed : Step::Done;
    }
    // An empty list is no failure: the search goes on, and a later step looks again.
    if (lobby.discoveredServers.empty()) return Step::Waiting;
    // A connection under way is given its time before the entry is pressed again.
    if (pressedJoinAt_ &&
        (c.gameTime - *pressedJoinAt_ < kConnectTime || Clock::now() - pressedJoinAtReal_ < kConnectTimeReal))
      return Step::Waiting;
    c.note("lobby: joining \"" + lobby.discoveredServers.front().lobbyName + "\"");
    // Index 0 is the entry named in the note. The two press times are set only after a press that
    // took, so a failed one is tried again without the connection wait.
    if (!c.press(c.view.buttonCalling(*list, "startClient", 0))) return Step::Waiting;
    pressedJoinAt_ = c.gameTime;
    pressedJoinAtReal_ = Clock::now();
    return Step::Pressed;
  }
  Button* ready = lobby.readyButton ? c.view.buttonCalling(*lobby.readyButton, "ready") : nullptr;
  if (!lobby.readystate && ready) {
    c.note("lobby: ready");
    return c.press(ready) ? Step::Pressed : Step::Done;
  }
  return Step::Waiting;  // the host's start takes this phone into the hunt
}

}  // namespace tf::app
