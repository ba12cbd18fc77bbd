#pragma once
// The home hub screen, built from "UI/HomeScreen" at every return home: the hub's switchboard.
// It loads the item catalogues and icon sets every hub panel reads, opens and closes the menus
// and notices (HubMenus), brings the hunter onto the equipment menu (PlayerStand), plays the
// music and interface sounds (HubAudio), marks taken hunts on the map (AttentionMarkers), and
// turns a chosen hunt into a running one. The operations the screen's buttons call by name stay
// here and hand over to the parts.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/ArmorInfo.h"
#include "game/data/BaitInfo.h"
#include "game/data/ConsumableInfo.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/WeaponInfo.h"
#include "game/hub/AttentionMarkers.h"
#include "game/hub/HubAudio.h"
#include "game/hub/HubLobby.h"
#include "game/hub/HubMenus.h"
#include "game/hub/PlayerStand.h"
#include "game/huntflow/HomeHub.h"
#include "game/player/EquipmentCatalogues.h"
#include "game/services/StoryHome.h"

#include <memory>
#include <vector>

namespace tf {

class Huntinfo;
class loginMenu;
class settingUI;
class PlayerState;
class RectTransform;
class Sprite;
class StateDisplay;
class Text;
class UiManager;
class craftUI;
class uiHuntInfoPanel;
class uiItemPanel;
namespace net {
class NetworkManager;
}

class HomeScreenUi : public Component, public HomeHub, public EquipmentCatalogues, public StoryHome {
 public:
  // Class-wide values of one running game.
  struct Shared {
    float unitPerPixel = 0;   // world units per screen pixel: the hub's drag-scrolled lists move by it
    bool errorsound = false;  // a refused action: the next interface sound is the error sound
  };
  static Shared& shared(Engine& engine);

  // Set in the scene.
  Ref<uiHuntInfoPanel> huntInfoPanelScrip;
  Ref<StateDisplay> stateDisplay;  // the equipment menu's statistics
  Ref<uiItemPanel> equipPanel;     // the equipment menu's belongings
  Ref<tf::craftUI> craftUI;        // the crafting menu's cards
  bool admin = false;              // a solo start keeps its hunt on the map

  // Run time.
  Ref<UiManager> manager;
  Ref<net::NetworkManager> networkmanager;
  // The catalogues and icon sets every hub panel reads (the player's statistics come from them).
  std::vector<ArmorInfo> armorInfo;
  std::vector<WeaponInfo> weaponInfo;
  std::vector<ConsumableInfo> consumableInfos;
  std::vector<BaitInfo> baitInfos;
  std::vector<std::shared_ptr<const Sprite>> equipment;  // equipment icons
  std::vector<std::shared_ptr<const Sprite>> baits;      // bait and consumable icons
  bool gameStart = false;                                // a hunt start has begun on this screen

  HomeScreenUi();
  ~HomeScreenUi() override;

  // Its parts, each with its own scene fields and run-time state.
  HubMenus& menus() { return menus_; }
  HubLobby& lobby() { return lobby_; }
  PlayerStand& stand() { return stand_; }
  HubAudio& audio() { return audio_; }
  AttentionMarkers& markers() { return markers_; }

  void reflect(Reflector& r) override;
  void start() override;
  void update() override;  // the back key, and the notice of a co-op host gone

  void setManager(UiManager* ui, net::NetworkManager* netManager, bool gamestart) override;
  GameObject& hubObject() override { return gameObject(); }
  const std::vector<ArmorInfo>& armorCatalogue() const override { return armorInfo; }
  const std::vector<WeaponInfo>& weaponCatalogue() const override { return weaponInfo; }

  // Menus and notices.
  void MenuAppear(int mode) { menus_.MenuAppear(mode); }
  void MenuOut() { menus_.MenuOut(); }
  void noticeAppear(int mode) { menus_.noticeAppear(mode); }
  void noticeOut() { menus_.noticeOut(); }
  // The hunt info panel with map `mode`'s taken hunts (1-7), or with what scouting found.
  void seeMapHuntInfo(int mode);
  void seeScoutFoundHunts(std::vector<int> scoutFoundHunts);

  // Sounds.
  void toggleBackGroundMustic(bool mode) { audio_.toggleBackGroundMustic(mode); }
  void playUISOund(int index) { audio_.playUISOund(index); }

  // Attention markers.
  void removeAttention(Transform& self) { markers_.removeAttention(self); }
  void removeAttention2(Transform& self) { markers_.removeAttention2(self); }
  void MarkOnMap(Huntinfo& info) { markers_.MarkOnMap(info); }

  // The tutorial menu's next control: the story's next step.
  void storyNext();

  // The lobby's operations, which its controls call by name.
  void hostUI(Transform& self) { lobby_.hostUI(self); }
  void nominalStartHost(Text& output) { lobby_.nominalStartHost(output); }
  void toggleHostJoin(Transform& join) { lobby_.toggleHostJoin(join); }
  void toggleReady(Transform& ready) { lobby_.toggleReady(ready); }
  void joinLobby(Transform& self) { lobby_.joinLobby(self); }
  void startClient(int index) { lobby_.startClient(index); }
  void ready(Transform& self) { lobby_.ready(self); }
  void sentHunttoLobby(Huntinfo& info) { lobby_.sentHunttoLobby(info); }
  void assignHostButton(GameObject& host) { lobby_.assignHostButton(host); }
  void assignReadyButton(GameObject& ready) { lobby_.assignReadyButton(ready); }

  // The refusal shake of the lobby's controls, run as a routine of the caller's.
  Routine shake2(std::vector<Ref<Transform>> toShake, float time);

  // The start-alone control of a hunt info box: with nobody else in the game, starts the box's
  // hunt and uses it up on its map. A hunt whose monsters have no template yet is refused.
  void goAlone(Huntinfo& info);
  // Turns a chosen hunt into a running one; a screen starts at most one hunt.
  void loadEnvironment(int mapIndex, int localHuntIndex, const std::vector<HuntMonsterInfo>& huntMonsterInfos,
                       const Huntinfo& info);

  // Each menu's own work around its slides, called by the menus. The equipment, crafting, board,
  // settings and login menus have theirs; the other menus' panels bring theirs.
  void beforeMenuSlidesIn(int mode);
  void menuSwitchedOn(int mode, RectTransform& panel);
  void menuSlidIn(int mode);
  void menuSlidingOut(int mode);
  void menuSlidOut(int mode);

  // What the progression reads and does at the screen's start.
  std::optional<Profile> storyProfile() override;
  GameObject* namedControl(const std::string& name) override;
  GameObject* tutorialMessage() override;
  GameObject* menuPanel(int mode) override;
  void openMenu(int mode) override { MenuAppear(mode); }
  void startMapCardAlone(std::size_t child) override;
  void applyWornStatistics() override;

 private:
  PlayerState* player() const;
  bool loadCatalogues(int languageIndex);  // false when the asset set has none
  settingUI* settings() const;
  loginMenu* loginPanel() const;
  void applyLanguage(int index);
  void evaluateStory();

  HubMenus menus_;
  HubLobby lobby_;
  PlayerStand stand_;
  HubAudio audio_;
  AttentionMarkers markers_;
};

}  // namespace tf
