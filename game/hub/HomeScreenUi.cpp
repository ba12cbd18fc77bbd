/*
 * Runs the home screen. start() loads the catalogues in the player's language, starts the music,
 * and then either opens the login menu or lets the progression judge the story. After that the
 * menus call the hooks that fill and tidy their panels, and buttons arrive through the cues bound
 * in reflect(). A solo hunt goes through goAlone() into loadEnvironment(), which prepares the
 * player and hands the map and monsters to the UiManager. Player data is reached through manager,
 * so setManager() has to come before start() for the profile to count.
 */
#include "game/hub/HomeScreenUi.h"

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/CataloguePaths.h"
#include "game/data/CatalogueSet.h"
#include "game/data/MonsterTemplates.h"
#include "game/hub/AvailableHunts.h"
#include "game/hub/CorvaneDiscovery.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/NoticeStrip.h"
#include "game/hub/RefusalShake.h"
#include "game/hub/SkillsUi.h"
#include "game/hub/UnsavedProfileNotice.h"
#include "game/hub/boardUi.h"
#include "game/hub/bookUI.h"
#include "game/hub/craftUI.h"
#include "game/hub/loginMenu.h"
#include "game/hub/scoutUI.h"
#include "game/hub/settingUI.h"
#include "game/hub/shopUI.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/hub/uiItemPanel.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/player/StateDisplay.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"

#include <array>
#include <filesystem>

namespace tf {
namespace {
constexpr std::size_t kStand = 5;      // the equipment menu's child where the figure stands
constexpr float kRefusalShake = 0.5f;  // seconds a refused hunt box shakes
}  // namespace

HomeScreenUi::HomeScreenUi() : menus_(*this), lobby_(*this), stand_(*this), audio_(*this), markers_(*this) {}
HomeScreenUi::~HomeScreenUi() = default;

HomeScreenUi::Shared& HomeScreenUi::shared(Engine& engine) { return engine.slot<Shared>(); }

// The parts reflect into the same Reflector as the screen, so their fields and its own share one
// set of names. The cue strings are what buttons call by, so renaming a method must leave its
// string alone.
void HomeScreenUi::reflect(Reflector& r) {
  menus_.reflect(r);
  r.field("huntInfoPanelScrip", huntInfoPanelScrip);
  r.field("stateDisplay", stateDisplay);
  r.field("equipPanel", equipPanel);
  r.field("craftUI", craftUI);
  audio_.reflect(r);
  lobby_.reflect(r);
  // What the screen's buttons may call.
  r.cue("MenuAppear", &HomeScreenUi::MenuAppear);
  r.cue("MenuOut", &HomeScreenUi::MenuOut);
  r.cue("noticeOut", &HomeScreenUi::noticeOut);
  r.cue("playUISOund", &HomeScreenUi::playUISOund);
  r.cue("removeAttention", &HomeScreenUi::removeAttention);
  r.cue("removeAttention2", &HomeScreenUi::removeAttention2);
  r.cue("seeMapHuntInfo", &HomeScreenUi::seeMapHuntInfo);
  r.cue("MarkOnMap", &HomeScreenUi::MarkOnMap);
  r.cue("goAlone", &HomeScreenUi::goAlone);
  r.cue("storyNext", &HomeScreenUi::storyNext);
  r.cue("hostUI", &HomeScreenUi::hostUI);
  r.cue("nominalStartHost", &HomeScreenUi::nominalStartHost);
  r.cue("toggleHostJoin", &HomeScreenUi::toggleHostJoin);
  r.cue("toggleReady", &HomeScreenUi::toggleReady);
  r.cue("joinLobby", &HomeScreenUi::joinLobby);
  r.cue("startClient", &HomeScreenUi::startClient);
  r.cue("ready", &HomeScreenUi::ready);
  r.cue("sentHunttoLobby", &HomeScreenUi::sentHunttoLobby);
  r.cue("assignHostButton", &HomeScreenUi::assignHostButton);
  r.cue("assignReadyButton", &HomeScreenUi::assignReadyButton);
  r.field("admin", admin);
}

PlayerState* HomeScreenUi::player() const { return manager ? manager->getPlayer() : nullptr; }

// With a canvas scale factor of 2, one screen pixel is 0.5 canvas units. Without a canvas, the
// distance between two screen points one pixel apart is measured through the main camera; with
// neither, unitPerPixel keeps the value it had.
void HomeScreenUi::start() {
  // The hub's lists are widgets, so a pixel is measured in the units of the canvas they are drawn
  // on; the camera's world units are so much smaller there that a list would all but stand still
  // under the finger.
  if (const Canvas* canvas = gameObject().getComponentInParent<Canvas>())
    shared(engine()).unitPerPixel = 1 / canvas->scaleFactor();
  else if (Camera* camera = Camera::main(engine()))
    shared(engine()).unitPerPixel =
        (camera->screenToWorldPoint({1, 0, 0}) - camera->screenToWorldPoint({0, 0, 0})).length();
  PlayerState* local = player();
  const int language = local ? local->languageindex : 1;
  // Labels are applied only after the catalogues have loaded, so a hub without them keeps the
  // texts it was built with. With no player the catalogues of language 1 are read.
  if (loadCatalogues(language)) applyLanguage(language);
  toggleBackGroundMustic(true);
  UnsavedProfileNotice::show(gameObject());
  if (progressionManager* progression = manager ? manager->progression() : nullptr)
    progression->updateExperience(*this);
  // A profile with "-" for both name and customer id goes to the login menu first. The story is
  // then not judged here but in menuSlidOut(), once that menu has gone, so the two do not compete
  // for the screen.
  if (local && local->playerName == "-" && local->customerId == "-") {
    loginMenu::shared(engine()).firstTime = true;
    MenuAppear(HubMenus::kLogin);
  } else {
    evaluateStory();
  }
  Assets& assets = engine().assets();
  equipment = assets.loadAll<Sprite>("Player/Equip");
  baits = assets.loadAll<Sprite>("OtherItems/baits");
}

void HomeScreenUi::update() {
  if (Input::of(engine()).desktop().back) menus_.back();
  // Told once, on the first home screen the player sees after the co-op host went away.
  if (manager && manager->hostLost) {
    // The flag belongs to the manager, not to this screen, so clearing it here also keeps the next
    // hub from repeating the notice.
    manager->hostLost = false;
    const tf::LanguageManger* language = manager->LanguageManger.get();
    const std::string text = language && !language->languge.empty() ? language->getHostLostText() : "";
    log::info("notice: {}", text);
    scene().destroy(NoticeStrip::show(gameObject(), "HostLostNotice", text, {0.1f, 0.16f, 0.28f, 0.92f}), 8);
  }
}

// The catalogues of the profile's language.
bool HomeScreenUi::loadCatalogues(int L) {
  // All four files are looked for before any is loaded, so a missing one leaves the four member
  // catalogues as they were instead of mixing languages.
  Assets& assets = engine().assets();
  // A hub built over a partial asset set (the hunt-flow fixtures) has no catalogues to read,
  // language tables included.
  for (const std::string& path : {CataloguePaths::armorInfo(L), CataloguePaths::weaponInfo(L),
                                  CataloguePaths::consumableInfo(L), CataloguePaths::baitInfo(L)})
    if (!std::filesystem::exists(assets.root() / (path + ".json"))) {
      log::warn("HomeScreenUi: no catalogue \"{}\" for language {}", path, L);
      return false;
    }
  CatalogueSet set = CatalogueSet::load(assets, L);
  armorInfo = std::move(set.armorInfo);
  weaponInfo = std::move(set.weaponInfo);
  consumableInfos = std::move(set.consumableInfos);
  baitInfos = std::move(set.baitInfos);
  return true;
}

settingUI* HomeScreenUi::settings() const {
  return menus_.setting ? menus_.setting->getComponent<settingUI>() : nullptr;
}
loginMenu* HomeScreenUi::loginPanel() const { return menus_.login ? menus_.login->getComponent<loginMenu>() : nullptr; }

// Through the settings panel, which relabels the hub; a hub without one still labels the hunt.
void HomeScreenUi::applyLanguage(int index) {
  // A player can only come from a manager, so passing this test also proves that manager is set;
  // the last branch dereferences it without asking again.
  if (!player()) return;
  if (settingUI* panel = settings())
    panel->setLanguage(index);
  else if (manager->LanguageManger)
    manager->LanguageManger->setLanguage(index);
}

// The first run comes here when the login menu has gone.
void HomeScreenUi::evaluateStory() {
  if (progressionManager* progression = manager ? manager->progression() : nullptr)
    progression->determineStoryProgression(*this);
}

std::optional<StoryHome::Profile> HomeScreenUi::storyProfile() {
  PlayerState* local = player();
  if (!local) return std::nullopt;
  return Profile{local->tutorialState, local->skillsOwned, local->skillsEquipped, local->huntSearch};
}

GameObject* HomeScreenUi::namedControl(const std::string& name) { return gameObject().find(name); }

// The message is the first child of the tutorial panel's second child; reordering either level in
// the scene makes this return another object or null.
GameObject* HomeScreenUi::tutorialMessage() {
  GameObject* box = menus_.tutorial ? menus_.tutorial->gameObject().child(1) : nullptr;
  return box ? box->child(0) : nullptr;
}

GameObject* HomeScreenUi::menuPanel(int mode) {
  RectTransform* panel = menus_.panelFor(mode);
  return panel ? &panel->gameObject() : nullptr;
}

// The position counts all children of the map panel, so one without a Huntinfo is logged and
// ignored. A real card goes through goAlone() and meets the same refusals as a press of its
// button.
void HomeScreenUi::startMapCardAlone(std::size_t child) {
  GameObject* card = menus_.map ? menus_.map->gameObject().child(child) : nullptr;
  Huntinfo* info = card ? card->getComponent<Huntinfo>() : nullptr;
  if (!info) {
    log::error("the map has no hunt card at child {}", child);
    return;
  }
  goAlone(*info);
}

void HomeScreenUi::storyNext() {
  if (progressionManager* progression = manager ? manager->progression() : nullptr) progression->storyNext();
}

// A hub over an asset set without catalogues has already said so at its start.
void HomeScreenUi::applyWornStatistics() {
  // Worn items are looked up in both catalogues, so one of them being empty is enough to leave the
  // statistics untouched.
  PlayerState* local = player();
  if (local && !armorInfo.empty() && !weaponInfo.empty()) local->applyWornStatistics(*this);
}

// The gamestart argument goes to the lobby; it is not this screen's gameStart member, which
// loadEnvironment() sets.
void HomeScreenUi::setManager(UiManager* ui, net::NetworkManager* netManager, bool gamestart) {
  manager = ui;
  networkmanager = netManager;
  lobby_.setManager(gamestart);
}

// ---- each menu's own work around its slides ----

void HomeScreenUi::beforeMenuSlidesIn(int mode) {
  // This case does not return, but the kEquipment test further down ends it, because mode cannot
  // match both.
  if (mode == HubMenus::kCraft && craftUI) craftUI->firstTimeLoad();
  if (mode == HubMenus::kSkills) {
    // The class-wide skill state is cleared once, ahead of the loop, so that the three pages are
    // filled from the same blank start. Clearing it inside the loop would wipe it again between
    // pages.
    SkillsUi::shared(engine()) = {};
    for (std::size_t p = 0; p < 3; ++p) {
      GameObject* page = menus_.skills ? menus_.skills->gameObject().child(p) : nullptr;
      if (SkillsUi* skills = page ? page->getComponent<SkillsUi>() : nullptr) skills->setSkillsequippedOwned(true);
    }
    return;
  }
  if (mode == HubMenus::kBook) {
    if (bookUI* book = menus_.book ? menus_.book->getComponent<bookUI>() : nullptr) book->startLoad();
    return;
  }
  if (mode == HubMenus::kShop) {
    if (shopUI* panel = menus_.shop ? menus_.shop->getComponent<shopUI>() : nullptr) panel->firstTimeLoad();
    return;
  }
  if (mode == HubMenus::kSettings) {
    if (settingUI* panel = settings()) panel->settingStart();
    return;
  }
  if (mode == HubMenus::kLogin) {
    if (loginMenu* panel = loginPanel()) panel->resetAppear();
    return;
  }
  if (mode != HubMenus::kEquipment) return;
  if (equipPanel) equipPanel->loadOwnedItems(mode);
  const PlayerState* local = player();
  if (!local || !stateDisplay) return;
  // An equipped code holds the catalogue position in its last two digits and a second number in
  // the hundreds: 302 reads entry 2 and passes 3 to setInfo(). A negative code such as -1 leaves a
  // negative remainder, which becomes a huge size_t and is caught by the range check below.
  const std::size_t a = static_cast<std::size_t>(local->equipedArmor % 100),
                    w = static_cast<std::size_t>(local->equipedWeapon % 100);
  if (a >= armorInfo.size() || w >= weaponInfo.size()) {
    log::error("Equipped armour {} or bow {} is not in the catalogues", local->equipedArmor, local->equipedWeapon);
    return;
  }
  stateDisplay->setInfo(armorInfo[a], weaponInfo[w], local->equipedArmor / 100, local->equipedWeapon / 100);
}

// Work that needs the panel object itself belongs here rather than in beforeMenuSlidesIn(), which
// is given only the mode.
void HomeScreenUi::menuSwitchedOn(int mode, RectTransform& panel) {
  if (mode == HubMenus::kLobby) {
    lobby_.lobbyOpened(panel.gameObject());
    return;
  }
  if (mode == HubMenus::kBoard) {
    if (boardUi* board = panel.getComponent<boardUi>()) board->boardStart();
    return;
  }
  if (mode == HubMenus::kScout) {
    if (scoutUI* scout = panel.getComponent<scoutUI>()) scout->scoutStart();
    return;
  }
  if (mode != HubMenus::kEquipment) return;
  PlayerState* local = player();
  GameObject* spot = panel.gameObject().child(kStand);
  // First of three steps for the figure: bringOn() here, stop() in menuSlidIn(), and putBack() in
  // menuSlidingOut(). A change to one has to keep the other two in balance.
  if (local && spot) stand_.bringOn(*local, spot->transform());
}

void HomeScreenUi::menuSlidIn(int mode) {
  if (mode == HubMenus::kEquipment) stand_.stop();
}

void HomeScreenUi::menuSlidOut(int mode) {
  // Completes the first run: start() skipped the story when it opened the login menu, so it is
  // judged now, with whatever profile the login left.
  if (mode == HubMenus::kLogin) evaluateStory();
}

void HomeScreenUi::menuSlidingOut(int mode) {
  if (mode != HubMenus::kEquipment) return;
  if (PlayerState* local = player()) stand_.putBack(*local);
}

// ---- hunt info ----

void HomeScreenUi::seeMapHuntInfo(int mode) {
  // The box is filled before the notice is raised, so it does not come up showing the previous
  // map's hunts.
  if (huntInfoPanelScrip) huntInfoPanelScrip->setHuntInfoToBox(mode);
  noticeAppear(1);
}

void HomeScreenUi::seeScoutFoundHunts(std::vector<int> scoutFoundHunts) {
  if (huntInfoPanelScrip) {
    // The list has to be in place before setHuntInfoToBox() is asked to show the scouting finds.
    huntInfoPanelScrip->scoutFoundHunt = std::move(scoutFoundHunts);
    huntInfoPanelScrip->setHuntInfoToBox(10);  // any number above 7 is the scouting list
  }
  noticeAppear(1);
}

// Only creates the routine; the caller has to start it, as goAlone() does with startRoutine().
Routine HomeScreenUi::shake2(std::vector<Ref<Transform>> toShake, float time) {
  return RefusalShake::shake(engine(), std::move(toShake), time);
}

// ---- the hunt start ----

void HomeScreenUi::goAlone(Huntinfo& info) {
  // These cases return without sound or shake: the control does nothing while others are in the
  // game or once a hunt has begun. The player counts as one of coPlayers, hence 1 and not 0.
  if (!manager || manager->coPlayers.size() != 1 || gameStart) return;
  const std::vector<std::string> missing = MonsterTemplates::missing(engine().assets(), info.monsterInfo);
  if (!missing.empty()) {
    std::string names;
    for (const std::string& m : missing) names += " " + m;
    log::warn("hunt {}:{} cannot be played yet; these monsters have no template:{}", info.mapIndex,
              info.loacalHuntIndex, names);
    // Does not play anything itself; the next playUISOund() call sees the flag and swaps its sound
    // for the error sound.
    shared(engine()).errorsound = true;
    startRoutine(shake2({&info.transform()}, kRefusalShake));
    return;
  }
  loadEnvironment(info.mapIndex, info.loacalHuntIndex, info.monsterInfo, info);
  if (admin) return;
  // The hunt is used up only after loadEnvironment() has run, and a refused hunt returned earlier,
  // so it stays on the map to be tried again.
  if (std::vector<int>* taken = player() ? AvailableHunts::of(*player(), info.mapIndex) : nullptr)
    std::erase(*taken, info.loacalHuntIndex);
}

void HomeScreenUi::loadEnvironment(int mapIndex, int localHuntIndex,
                                   const std::vector<HuntMonsterInfo>& huntMonsterInfos, const Huntinfo& info) {
  if (gameStart) return;
  // Set before any other work, so a second call, from a repeated press or from another route,
  // changes nothing.
  gameStart = true;
  // A lobby ends with its hunt: nobody finds it while it runs, nor after.
  if (lobby_.networkDiscovery) lobby_.networkDiscovery->stopDiscovery();
  // The story number goes with the hunt that starts: the last story hunt taken may not be this
  // one, and a win of another hunt would otherwise be written into the story.
  progressionManager::Shared& progress = progressionManager::shared(engine());
  // The key keeps the map in the units digit: map 3 with local hunt 4 gives 43. Maps 1-7 fit in
  // that digit, so two different hunts cannot share a key.
  const auto story = progress.takenStoryHunts.find(mapIndex + 10 * localHuntIndex);
  // Zero stands for a hunt outside the story. The number is copied before the erase below, which
  // invalidates the iterator, and erasing the entry means it is handed out once.
  progress.tribueHuntIndex = story == progress.takenStoryHunts.end() ? 0 : story->second;
  if (story != progress.takenStoryHunts.end()) progress.takenStoryHunts.erase(story);
  // Three fixed slots, where -1 marks an unused target. Monsters {4, 9} with counts {2} become
  // targets {4, 9, -1} and counts {2, 0, 0}; monsters past the third are left out.
  std::array<int, 3> targets{-1, -1, -1};
  std::array<int, 3> counts{};
  std::array<std::shared_ptr<const Sprite>, 3> icons{};
  for (std::size_t i = 0; i < 3 && i < info.monsterIndex.size(); ++i) {
    targets[i] = info.monsterIndex[i];
    counts[i] = i < info.mCount.size() ? info.mCount[i] : 0;
    // The two monsterIndex members differ: the hunt's holds monster numbers, the panel's holds the
    // sprites those numbers select. A number outside the panel's list leaves the icon null.
    if (huntInfoPanelScrip && targets[i] >= 0 &&
        static_cast<std::size_t>(targets[i]) < huntInfoPanelScrip->monsterIndex.size())
      icons[i] = huntInfoPanelScrip->monsterIndex[static_cast<std::size_t>(targets[i])];
  }
  toggleBackGroundMustic(false);
  PlayerState* local = player();
  // The reset comes before setStatus(), so the new hunt's status is written onto a player already
  // cleared of the last one.
  if (local) local->reset();
  if (manager && manager->ingGameMenu) manager->ingGameMenu->setHuntInfo(targets, counts, icons);
  // Packs map and hunt into one number: map 2, local hunt 5 becomes 205. Local indices have to
  // stay below 100 to keep the two apart.
  if (local) local->setStatus(mapIndex * 100 + localHuntIndex);
  if (local) local->uiToggle("Player", 0.1f);
  // Comes last, when the player and the in-game menu have already been given the new hunt.
  if (manager) manager->setEnvironment(mapIndex, huntMonsterInfos);
}

}  // namespace tf
