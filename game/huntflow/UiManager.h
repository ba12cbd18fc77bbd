#pragma once
// The game manager: the one scene component that lives from start to end. It loads the home
// hub, runs the loading curtain over every switch between hub and hunt, starts a hunt's map,
// decides what the local player's death does (fail, wait for the party, or offer a revive),
// keeps the players of the network game, and owns the hunt HUD and the in-hunt menu. Its parts
// (curtain, item bar, monster panels, trackers) keep their own scene fields and state; the
// operations that buttons and other classes call by name stay here and hand over to them.
// The folders below find it as the single instance of the interfaces it implements.
#include "engine/math/Vec2.h"
#include "engine/net/ServerLostListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/MaterialNames.h"
#include "game/huntflow/HuntTrackers.h"
#include "game/huntflow/ItemBar.h"
#include "game/huntflow/LoadingCurtain.h"
#include "game/huntflow/MonsterPanels.h"
#include "game/monsters/GameSceneFlags.h"
#include "game/monsters/HuntHud.h"
#include "game/player/PlayerRoster.h"
#include "game/services/TutorialHost.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

class AdsManager;
class AudioSource;
class EnvironmentController;
class IngameMenu;
class LanguageManger;
class PlayerState;
class backendManager;
class Slider;
class Sprite;
class progressionManager;
struct SoundClip;
namespace net {
class NetworkManager;
}

class UiManager : public Component,
                  public PlayerRoster,
                  public HuntHud,
                  public TutorialHost,
                  public net::ServerLostListener {
 public:
  // Class-wide flags of one running game.
  using Shared = GameSceneFlags;
  static Shared& shared(Engine& engine) { return GameSceneFlags::of(engine); }

  // Set in the scene.
  Ref<Slider> stamina, HpRaw, RecoverableHP;
  Ref<tf::progressionManager> progressionManager;
  Ref<IngameMenu> ingGameMenu;
  Ref<EnvironmentController> environment;
  Ref<net::NetworkManager> networkManager;
  Ref<tf::LanguageManger> LanguageManger;
  Ref<tf::backendManager> backendManager;
  Ref<AdsManager> adsManager;
  Ref<AudioSource> inGameUISoundSource;
  std::vector<std::shared_ptr<const SoundClip>> inGameUIsounds;  // 1 empty slot, 2 item used, 3 failed, 4 won
  std::vector<std::string> reviveText;                           // the revive offer, one per language
  Ref<GameObject> pauseControl;  // the HUD's pause button: not offered while the revive or its advert is up

  // Run time.
  Ref<PlayerState> player;
  std::vector<Ref<PlayerState>> coPlayers;               // every player copy in the network game, this one's included
  bool gameMode = false;                                 // a hunt has started once: the HUD updates every step
  std::vector<std::shared_ptr<const Sprite>> materials;  // material icons
  bool alive = false;     // this hunt's death of the local player has not been handled yet
  bool revived = false;   // this hunt's revive has been used
  bool hostLost = false;  // the co-op host went away; the home hub tells the player once

  // A material's name in the local player's language, for the result screen.
  const std::string& materialName(std::size_t index);

  UiManager();
  ~UiManager() override;

  // Its parts, each with its own scene fields and run-time state.
  LoadingCurtain& curtain() { return curtain_; }
  ItemBar& itemBar() { return itemBar_; }
  MonsterPanels& panels() { return panels_; }
  HuntTrackers& trackers() { return trackers_; }

  // The scene's components the parts work with.
  EnvironmentController* environmentController() const { return environment.get(); }
  net::NetworkManager* network() const { return networkManager.get(); }
  tf::progressionManager* progression() const { return progressionManager.get(); }

  void reflect(Reflector& r) override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

  // Hunt flow.
  void setEnvironment(int mode, const std::vector<HuntMonsterInfo>& huntMonsterInfos);
  void loadHomeScreen(bool start);
  PlayerState* getPlayer() const override;
  int checkIFPlayerStarted() const;
  bool checkifAllPlayerReady() const;
  void playsound(int index);
  void revive();
  void pauseToggle(bool paused);
  void updateScountHunt();
  void inGameMenuToggle(bool mode);

  // Hunt HUD.
  int createEnemyPanel(std::shared_ptr<const Sprite> enemy, bool boss) override;
  void updateMonsterHp(int index, float ratio);
  void damageAppear(Vec2 position, int text, int index, float ratio) override;
  void criticalAppear(Vec2 position) override;
  void dropsFly(Vec2 from, const std::vector<int>& materials) override;
  void enemyPanelDown(int index) override;
  int trackerAppear(std::shared_ptr<const Sprite> monsterTracked, bool side, int index) override;
  void trackerDisappear(int side) override;
  void clearPanels() override;
  bool isHuntTarget(const Portrait& monster) const override;
  bool countsKills() const override { return static_cast<bool>(ingGameMenu); }
  void countKill(const Portrait& monster, const std::vector<int>& materials, int money) override;

  // The network game's players.
  const std::vector<Ref<PlayerState>>& players() const override { return coPlayers; }
  void setLocalPlayer(PlayerState& local) override;
  void addPlayer(PlayerState& copy) override;
  void removePlayer(const PlayerState& gone) override;
  void returnHome() override { loadHomeScreen(false); }
  void itemsToggle();
  void useIdem(int index);

  // The tutorials' side of the game manager.
  GameObject& tutorialParent() override { return gameObject(); }
  void setHuntInput(bool live) override;
  void resetLocalPlayer() override;
  int* localTutorialState() override;
  void returnFromTutorial() override { loadHomeScreen(false); }

  // A client leaving a co-op game becomes the host of a game of one again.
  Routine disconnectRoutine();
  // The host of this client's game is gone: what was earned is kept and saved, a hunt ends at
  // home, and the phone hosts a game of its own again.
  void serverLost() override;

 private:
  // Buttons pass ints; these take them for the operations that take a flag.
  void pauseToggleCue(int paused);
  void inGameMenuToggleCue(int mode);
  void loadHomeScreenCue(int start);

  bool overlayUp() const;  // the revive offer or an advert covers the hunt
  void updateVitals();
  void checkDeath();
  bool targetNearlyDown() const;
  Routine reviveWait();

  RoutineHandle reviveWait_;  // the revive waiting for its advert's outcome
  bool overlayWasUp_ = false;
  LoadingCurtain curtain_;
  ItemBar itemBar_;
  MonsterPanels panels_;
  HuntTrackers trackers_;
  MaterialNames materialNames_;
};

}  // namespace tf
