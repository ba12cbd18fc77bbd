#pragma once
// The home hub's lobby (menu 2) and its join list (notice 0): hosting a hunt for the phones
// nearby, finding their lobbies and joining one, everyone's ready status, and the start that
// the host makes and the clients follow. A player's status travels with its sync; this phone's
// network game is always running, alone or with others. Its routines run on the home screen,
// so they end with it.
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/net/DiscoveryResponse.h"

#include <string>
#include <vector>

namespace tf {

class CorvaneDiscovery;
class GameObject;
class HomeScreenUi;
class Huntinfo;
class Image;
class PlayerState;
class Reflector;
class Text;
class Transform;

class HubLobby {
 public:
  static constexpr int kSlots = 4;   // players a lobby shows
  static constexpr int kListed = 3;  // lobbies the join list shows
  static constexpr const char* kNoHunt = "NO HUNT";

  // Set in the scene.
  std::vector<Ref<Text>> lobbyArray;             // 0-3 the slots' status labels, 4-6 the join list
  std::vector<Ref<Image>> lobbyPlayersDisplays;  // the slots' armour pictures
  Ref<Huntinfo> lobbyHunt;                       // the lobby card
  Ref<GameObject> Hostbutton, readyButton;

  // Run time.
  std::vector<DiscoveryResponse> discoveredServers;
  Ref<Text> joinText;
  bool hostStates = false;
  bool joinstates = false;
  bool readystate = false;
  RoutineHandle checkingReady;
  RoutineHandle connection;
  Ref<CorvaneDiscovery> networkDiscovery;

  explicit HubLobby(HomeScreenUi& home) : home_(home) {}

  void reflect(Reflector& r);

  // Wiring at the screen's load; `gamestart` also starts this phone's host.
  void setManager(bool gamestart);
  void startHost();
  void OnDiscoveredServer(const DiscoveryResponse& info);

  // The host control runs these four in this order.
  void hostUI(Transform& self);
  void nominalStartHost(Text& output);
  void toggleHostJoin(Transform& join);
  void toggleReady(Transform& ready);

  void joinLobby(Transform& self);
  void startClient(int index);
  void ready(Transform& self);
  void sentHunttoLobby(Huntinfo& info);
  void assignHostButton(GameObject& host) { Hostbutton = &host; }
  void assignReadyButton(GameObject& ready) { readyButton = &ready; }

  // The lobby menu's opening, 0.1 s into its slide.
  void lobbyOpened(GameObject& panel);

  Routine reflectReady();
  Routine lobbyDisplayPlayer();
  Routine checkingReadyStatus(Ref<Transform> self);
  Routine checkforMorePlayer(Ref<Transform> self);
  Routine listenForServerStart();
  Routine connectToServer(int index);
  Routine connectionStatus();
  Routine disconnectRoutine();
  void stopForJoining();
  void stopConnect();

  bool huntChosen() const;
  std::string lobbyText(int index) const;

 private:
  PlayerState* player() const;
  void saveProfile();
  void refuseNoHunt();
  void hidePictures();
  void fillCard();
  void setSlotLabel(std::size_t entry, const std::string& text);
  void showListed();
  static Text* labelOf(Transform& control);

  HomeScreenUi& home_;
};

}  // namespace tf
