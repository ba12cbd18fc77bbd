/*
 * Turns the lobby's presses into network steps and shows their results by polling. A host press
 * flips hostStates and advertises the game already running; a join press stops that game and
 * searches, and a pick from the list goes through connectToServer to connectionStatus, which marks
 * the join as done. A ready press starts checkingReadyStatus, which leads to a start label on the
 * host or to listenForServerStart on a client, and both ways end in loadEnvironment.
 * checkingReadyStatus watches readystate and connectionStatus watches the menus' noticeMode, so
 * writing either flag can end a running routine.
 */
#include "game/hub/HubLobby.h"

#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/AvailableHunts.h"
#include "game/hub/CorvaneDiscovery.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/huntflow/UiManager.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"

namespace tf {
namespace {
// The lobby panel's controls and the lobby card's lines, by child index.
constexpr std::size_t kHostControl = 3, kJoinControl = 4, kReadyControl = 5;
constexpr std::size_t kCardPicture = 3, kCardMarks = 4, kCardName = 5, kCardMessage = 6;
constexpr float kRefusalShake = 1.0f;
constexpr double kLeaveWait = 0.5;  // seconds between stopping a game and starting the next
constexpr double kDotStep = 0.3;    // the waiting dots' pace
constexpr double kWatchStep = 0.2;  // how often the host and the clients look at the statuses
constexpr double kPictureStep = 1.0;
// Indexed by a counter modulo 4, so the number of entries and that modulus must stay equal.
constexpr const char* kDots[] = {".", "..", "...", "...."};
}  // namespace

void HubLobby::reflect(Reflector& r) {
  r.field("lobbyArray", lobbyArray);
  r.field("lobbyPlayersDisplays", lobbyPlayersDisplays);
  r.field("lobbyHunt", lobbyHunt);
  r.field("Hostbutton", Hostbutton);
  r.field("readyButton", readyButton);
}

// Can be null, for instance while a join is under way. Ask again after each wait or network change
// instead of keeping the pointer.
PlayerState* HubLobby::player() const { return home_.manager ? home_.manager->getPlayer() : nullptr; }

void HubLobby::saveProfile() {
  if (PlayerState* local = player()) local->SaveState();
}

// The card's name doubles as the state: kNoHunt in it means that no hunt is chosen, so that text
// must stay the same wherever it is written.
bool HubLobby::huntChosen() const { return lobbyHunt && lobbyHunt->huntName != kNoHunt; }

std::string HubLobby::lobbyText(int index) const {
  const LanguageManger* language = home_.manager ? home_.manager->LanguageManger.get() : nullptr;
  if (!language) return "invalid";
  return language->getLobbyText(index);
}

Text* HubLobby::labelOf(Transform& control) {
  GameObject* label = control.gameObject().child(0);
  return label ? label->getComponent<Text>() : nullptr;
}

// ---- wiring ----

void HubLobby::setManager(bool gamestart) {
  networkDiscovery = home_.networkmanager ? home_.networkmanager->getComponent<CorvaneDiscovery>() : nullptr;
  if (networkDiscovery) {
    // Clearing first keeps a repeated wiring from handling each answer twice; it also drops
    // listeners that others added to this event.
    networkDiscovery->OnServerFound.removeAllListeners();
    // The listener goes with this screen: a screen that is gone hears nothing.
    Ref<HomeScreenUi> home = &home_;
    networkDiscovery->OnServerFound.addListener([home](const DiscoveryResponse& info) {
      if (home) home->lobby().OnDiscoveredServer(info);
    });
  }
  if (gamestart) startHost();
}

void HubLobby::startHost() {
  if (home_.networkmanager) home_.networkmanager->startHost();
}

void HubLobby::OnDiscoveredServer(const DiscoveryResponse& info) {
  // A lobby is recognised by its name. A repeated answer is dropped and the entry keeps the uri
  // that came first.
  const bool known = std::any_of(discoveredServers.begin(), discoveredServers.end(),
                                 [&info](const DiscoveryResponse& d) { return d.lobbyName == info.lobbyName; });
  if (!known) discoveredServers.push_back(info);
  showListed();
}

void HubLobby::showListed() {
  const std::string empty = lobbyText(4);
  // The join list's labels follow the four slot labels in lobbyArray, so row 0 is entry 4 and row
  // 2 is entry 6. Lobbies past the third stay in discoveredServers without a row.
  for (std::size_t i = 0; i < kListed; ++i)
    setSlotLabel(kSlots + i, i < discoveredServers.size() ? discoveredServers[i].lobbyName : empty);
}

void HubLobby::setSlotLabel(std::size_t entry, const std::string& text) {
  if (entry < lobbyArray.size() && lobbyArray[entry]) lobbyArray[entry]->setText(text);
}

// ---- the host control ----

void HubLobby::hostUI(Transform& self) {
  Text* label = labelOf(self);
  // A press while hosting closes the lobby. This flips hostStates first because the three calls
  // that follow read the new value.
  if (hostStates) {
    hostStates = false;
    if (label) label->setText(lobbyText(3));
    // A ready press leaves noticeMode at 1, which blocks the menu buttons; closing the lobby
    // releases them.
    home_.menus().noticeMode = -1;
    return;
  }
  // Without a hunt the label stays as it is, because nominalStartHost refuses the press and sets
  // hostStates back to false.
  if (huntChosen() && label) label->setText(lobbyText(2));
  hostStates = true;
}

void HubLobby::nominalStartHost(Text& output) {
  if (!hostStates) {
    saveProfile();
    home_.startRoutine(disconnectRoutine());
    // Status 0 tells the others, while readystate ends this phone's own checkingReadyStatus loop
    // at its next check.
    if (PlayerState* local = player()) local->setStatus(0);
    readystate = false;
    output.setText("-");
    return;
  }
  if (!huntChosen()) {
    refuseNoHunt();
    hostStates = false;
    return;
  }
  log::info("board casting");
  const PlayerState* local = player();
  output.setText(local && local->playerName ? *local->playerName : "-");
  // The phone's own host game is already running, so opening a lobby just makes it answer
  // searches.
  if (networkDiscovery) networkDiscovery->advertiseServer();
}

// Runs after nominalStartHost, so a refused host press has already reset hostStates and the join
// control stays visible.
void HubLobby::toggleHostJoin(Transform& join) { join.gameObject().setActive(!hostStates); }

void HubLobby::toggleReady(Transform& ready) {
  if (!hostStates) {
    ready.gameObject().setActive(false);
    return;
  }
  ready.gameObject().setActive(true);
  if (Text* label = labelOf(ready)) label->setText(lobbyText(1));
}

void HubLobby::refuseNoHunt() {
  HomeScreenUi::shared(home_.engine()).errorsound = true;
  GameObject* name = lobbyHunt ? lobbyHunt->gameObject().child(kCardName) : nullptr;
  if (name) home_.startRoutine(home_.shake2({&name->transform()}, kRefusalShake));
}

// ---- joining ----

void HubLobby::joinLobby(Transform& self) {
  // joinstates turns true in connectionStatus, not here, so a press before the connection stands
  // starts a new search instead of leaving.
  if (!joinstates) {
    joinText = labelOf(self);
    home_.noticeAppear(0);
    discoveredServers.clear();
    showListed();
    log::info("start server discovery");
    // Unlike stopConnect, this does not start the own host again: the phone is about to become a
    // client.
    stopForJoining();
    if (networkDiscovery) {
      // Stopping first makes a repeated press begin a new search for the list just cleared.
      networkDiscovery->stopDiscovery();
      networkDiscovery->startDiscovery();
    }
    return;
  }
  home_.menus().noticeMode = -1;
  joinstates = false;
  // Saves the profile, leaves the joined game and, after a pause, brings the phone's own host game
  // back.
  stopConnect();
  if (Text* label = labelOf(self)) label->setText(lobbyText(5));
  if (Hostbutton) Hostbutton->setActive(true);
  if (readyButton) readyButton->setActive(false);
  readystate = false;
}

void HubLobby::stopForJoining() {
  saveProfile();
  if (!home_.networkmanager) return;
  home_.networkmanager->stopClient();
  home_.networkmanager->stopServer();
}

void HubLobby::stopConnect() {
  saveProfile();
  home_.startRoutine(disconnectRoutine());
}

void HubLobby::startClient(int index) {
  // A press on a list row that has no lobby behind it ends here; connectToServer relies on this
  // check.
  if (index < 0 || static_cast<std::size_t>(index) >= discoveredServers.size()) return;
  hidePictures();
  saveProfile();
  home_.startRoutine(connectToServer(index));
}

Routine HubLobby::connectToServer(int index) {
  // Copied before the wait, since a new search can clear the list and a new answer can move its
  // entries.
  const std::string uri = discoveredServers[static_cast<std::size_t>(index)].uri;
  if (home_.networkmanager) {
    home_.networkmanager->stopClient();
    home_.networkmanager->stopServer();
  }
  co_await seconds(kLeaveWait);
  if (home_.networkmanager) home_.networkmanager->startClient(uri);
  // A second pick replaces the watcher of the first, so that two of them don't handle the same
  // connection.
  if (connection.valid()) home_.stopRoutine(connection);
  connection = home_.startRoutine(connectionStatus());
}

// In only once this phone's own player has arrived in the game: the ready status travels with
// that player, and a connection whose player is still on its way would take a ready press and
// lose it, leaving the host waiting for a hunter who thinks himself ready.
Routine HubLobby::connectionStatus() {
  bool seen = false;
  while (home_.menus().noticeMode != -1) {
    net::NetworkManager* network = home_.networkmanager.get();
    if (!seen && network && (network->isClientConnected() || network->isServerActive()) && player()) {
      seen = true;
      if (networkDiscovery) networkDiscovery->stopDiscovery();
      if (joinText) joinText->setText(lobbyText(7));
      if (readyButton) {
        if (Text* label = labelOf(readyButton->transform())) label->setText(lobbyText(1));
        readyButton->setActive(true);
      }
      if (Hostbutton) Hostbutton->setActive(false);
      joinstates = true;
      // noticeMode becomes -1 when the slide has finished, and that ends this loop. Until then
      // `seen` keeps the block from running again each frame. Closing the list without a
      // connection ends the loop as well.
      home_.noticeOut();
    }
    co_await nextFrame();
  }
}

// A lobby that closes stops answering, so that nobody finds it any more.
Routine HubLobby::disconnectRoutine() {
  if (networkDiscovery) networkDiscovery->stopDiscovery();
  if (!home_.networkmanager) co_return;
  home_.networkmanager->stopClient();
  home_.networkmanager->stopServer();
  co_await seconds(kLeaveWait);
  // Looked up again because the network manager may have gone during the wait.
  if (home_.networkmanager) home_.networkmanager->startHost();
}

// ---- ready and start ----

void HubLobby::ready(Transform& self) {
  // Without a player of its own in the game (a join under way) there is nobody to be ready.
  if (!player()) return;
  Text* label = labelOf(self);
  // One control has three meanings: not ready, ready and waiting, and, on a host whose hunters are
  // all ready, start. readystate separates the first from the others and the label's text
  // separates the last two.
  if (!readystate) {
    if (label) label->setText(kDots[3]);
    readystate = true;
    if (PlayerState* local = player()) local->setStatus(1);
    checkingReady = home_.startRoutine(checkingReadyStatus(&self));
    // Any value but -1 makes the menus refuse presses, so no other menu opens while this player is
    // ready.
    home_.menus().noticeMode = 1;
    return;
  }
  // The label is the state here: checkingReadyStatus writes text 6 on the host alone, and
  // checkforMorePlayer takes it away when somebody is no longer ready. Another use of text 6 on
  // this control would start the hunt.
  if (label && label->text() == lobbyText(6)) {
    if (!huntChosen()) {
      refuseNoHunt();
      return;
    }
    Huntinfo& hunt = *lobbyHunt;
    home_.loadEnvironment(hunt.mapIndex, hunt.loacalHuntIndex, hunt.monsterInfo, hunt);
    // The started hunt leaves this player's list of available hunts for that map.
    if (std::vector<int>* taken = player() ? AvailableHunts::of(*player(), hunt.mapIndex) : nullptr)
      std::erase(*taken, hunt.loacalHuntIndex);
    return;
  }
  if (label) label->setText(lobbyText(1));
  if (PlayerState* local = player()) local->setStatus(0);
  readystate = false;
  home_.menus().noticeMode = -1;
  // Clearing readystate would end the routine too, but possibly after one more dot step, which
  // would overwrite the label just set.
  if (checkingReady.valid()) home_.stopRoutine(checkingReady);
  checkingReady = {};
}

Routine HubLobby::checkingReadyStatus(Ref<Transform> self) {
  // ready() has already shown entry 3, so the first step goes to (3 + 1) % 4 = 0, a single dot,
  // and the cycle runs on from there.
  int counter = 3;
  auto allReady = [this] { return home_.manager && home_.manager->checkifAllPlayerReady(); };
  while (!allReady() && readystate) {
    co_await seconds(kDotStep);
    counter = (counter + 1) % 4;
    if (Text* label = self ? labelOf(*self) : nullptr) label->setText(kDots[counter]);
  }
  if (!readystate || !self) co_return;
  // The host gets the start label and keeps watching for a change; a client can't start and waits
  // for the host's hunt code.
  if (home_.networkmanager && home_.networkmanager->isServerActive()) {
    if (Text* label = labelOf(*self)) label->setText(lobbyText(6));
    home_.startRoutine(checkforMorePlayer(self));
  } else {
    home_.startRoutine(listenForServerStart());
  }
}

Routine HubLobby::checkforMorePlayer(Ref<Transform> self) {
  while (!home_.gameStart) {
    co_await seconds(kWatchStep);
    if (home_.gameStart || !self) co_return;
    if (!home_.manager || !home_.manager->checkifAllPlayerReady()) {
      if (Text* label = labelOf(*self)) label->setText(kDots[3]);
      // The handle is stored again so that ready() can stop the new round when the player
      // withdraws.
      checkingReady = home_.startRoutine(checkingReadyStatus(self));
      co_return;
    }
  }
}

Routine HubLobby::listenForServerStart() {
  while (true) {
    co_await seconds(kWatchStep);
    const int code = home_.manager ? home_.manager->checkIFPlayerStarted() : -1;
    if (code == -1) continue;
    if (!lobbyHunt || !home_.huntInfoPanelScrip) {
      log::error("the lobby has no hunt card to start hunt {} with", code);
      co_return;
    }
    // The code carries two numbers: 203 gives 203 / 100 = 2 and 203 % 100 = 3. The second
    // therefore has to stay below 100.
    home_.huntInfoPanelScrip->getHuntInfo(code / 100, code % 100, *lobbyHunt, 0);
    // The card's name is the test for a failed lookup, and no environment is loaded then.
    if (lobbyHunt->huntName == kNoHunt) {
      log::warn("the host started hunt {}, which this phone does not know", code);
      co_return;
    }
    Huntinfo& hunt = *lobbyHunt;
    home_.loadEnvironment(hunt.mapIndex, hunt.loacalHuntIndex, hunt.monsterInfo, hunt);
    co_return;
  }
}

void HubLobby::sentHunttoLobby(Huntinfo& info) {
  if (lobbyHunt) {
    Huntinfo& to = *lobbyHunt;
    // Copies the hunt's values and not the component, so the card keeps its own object in the
    // scene and later changes to the source tile don't reach it.
    to.huntName = info.huntName;
    to.mapIndex = info.mapIndex;
    to.loacalHuntIndex = info.loacalHuntIndex;
    to.difficulty = info.difficulty;
    to.monsterInfo = info.monsterInfo;
    to.message = info.message;
    to.monsterIndex = info.monsterIndex;
    to.mCount = info.mCount;
  }
  home_.noticeOut();
}

// ---- the lobby menu ----

void HubLobby::hidePictures() {
  for (const Ref<Image>& picture : lobbyPlayersDisplays)
    if (picture) picture->gameObject().setActive(false);
}

void HubLobby::fillCard() {
  if (!lobbyHunt) return;
  GameObject& card = lobbyHunt->gameObject();
  const Huntinfo& hunt = *lobbyHunt;
  auto setText = [&card](std::size_t child, const std::string& text) {
    if (GameObject* line = card.child(child))
      if (Text* t = line->getComponent<Text>()) t->setText(text);
  };
  setText(kCardName, hunt.huntName);
  uiHuntInfoPanel* panel = home_.huntInfoPanelScrip.get();
  if (!huntChosen()) {
    setText(kCardMessage, lobbyText(8));
    // The card's first three children are hidden so that nothing of an earlier hunt stays beside
    // the text for no hunt.
    for (std::size_t i = 0; i < 3; ++i)
      if (GameObject* slot = card.child(i)) slot->setActive(false);
    return;
  }
  setText(kCardMessage, hunt.message);
  if (GameObject* picture = card.child(kCardPicture)) {
    // Maps count from 1 and pictures from 0, so map 1 takes picture 0. A mapIndex of 0 becomes a
    // huge unsigned number and fails the range check below.
    const std::size_t map = static_cast<std::size_t>(hunt.mapIndex - 1);
    if (GameObject* inner = picture->child(0))
      if (Image* image = inner->getComponent<Image>(); image && panel && map < panel->environmentBg.size())
        image->setSprite(panel->environmentBg[map]);
  }
  if (GameObject* marks = card.child(kCardMarks)) uiHuntInfoPanel::setDifficulty(marks->transform(), hunt.difficulty);
  if (panel) panel->drawTargets(card.transform(), hunt);
}

void HubLobby::lobbyOpened(GameObject& panel) {
  hidePictures();
  fillCard();
  hidePictures();
  // Both routines run while MenuMode is kLobby. MenuAppear sets it right after starting the slide,
  // so this opening must come after the slide's 0.1 s wait, or lobbyDisplayPlayer could end at
  // once.
  home_.startRoutine(reflectReady());
  home_.startRoutine(lobbyDisplayPlayer());
  // Alone in the game, the controls keep their state. With others present, they and their flags
  // are set to match the role this phone already has.
  if (!home_.manager || home_.manager->coPlayers.size() < 2) return;
  GameObject* host = panel.child(kHostControl);
  GameObject* join = panel.child(kJoinControl);
  const bool server = home_.networkmanager && home_.networkmanager->isServerActive();
  if (!server) {
    if (host) host->setActive(false);
    if (Text* label = join ? labelOf(join->transform()) : nullptr) label->setText(lobbyText(7));
    joinstates = true;
  } else {
    if (join) join->setActive(false);
    if (Text* label = host ? labelOf(host->transform()) : nullptr) label->setText(lobbyText(2));
    hostStates = true;
  }
  if (GameObject* readyControl = panel.child(kReadyControl)) readyControl->setActive(true);
}

Routine HubLobby::reflectReady() {
  co_await seconds(0.5);
  while (home_.menus().MenuMode == HubMenus::kLobby) {
    const std::string notReady = lobbyText(9), isReady = lobbyText(1);
    // Every slot is reset first, so the slot of a player who has left goes back to not ready. No
    // wait lies between the reset and the real statuses, so both land in the same frame.
    for (std::size_t i = 0; i < kSlots; ++i) setSlotLabel(i, notReady);
    if (home_.manager) {
      const std::vector<Ref<PlayerState>>& players = home_.manager->coPlayers;
      for (std::size_t j = 0; j < players.size() && j < kSlots; ++j)
        if (players[j]) setSlotLabel(j, players[j]->getStatus() != 0 ? isReady : notReady);
    }
    co_await seconds(kWatchStep);
  }
}

Routine HubLobby::lobbyDisplayPlayer() {
  while (home_.menus().MenuMode == HubMenus::kLobby) {
    const std::vector<Ref<PlayerState>>* players = home_.manager ? &home_.manager->coPlayers : nullptr;
    for (std::size_t i = 0; i < kSlots && i < lobbyPlayersDisplays.size(); ++i) {
      Image* picture = lobbyPlayersDisplays[i].get();
      if (!picture) continue;
      PlayerState* p = players && i < players->size() ? (*players)[i].get() : nullptr;
      if (!p) {
        picture->gameObject().setActive(false);
        continue;
      }
      const CorvaneTouchSyn* syn = p->getComponent<CorvaneTouchSyn>();
      const int armor = syn ? syn->armorEquiiped.get() : -1;
      // With -1 there is no armour to show yet, and the slot stays as it was until a later round.
      if (armor == -1) continue;
      if (armor < 0) {
        log::error("lobby slot {}: armour code {} is not one", i, armor);
        continue;
      }
      // The last two digits choose the picture: code 312 gives icon 12. Negative codes are turned
      // away above because the cast would make them huge.
      const std::size_t icon = static_cast<std::size_t>(armor % 100);
      if (icon < home_.equipment.size()) picture->setSprite(home_.equipment[icon]);
      picture->gameObject().setActive(true);
    }
    co_await seconds(kPictureStep);
  }
}

}  // namespace tf
