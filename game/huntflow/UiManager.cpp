/*
 * Carries a hunt from setEnvironment() to loadHomeScreen(), with alive and revived as the state of
 * the local player's death. Once a hunt has begun, each fixed step copies the player's vitals to
 * the HUD sliders and then lets checkDeath() decide between failing, waiting for the party and
 * offering a revive. Accepting the offer starts reviveWait(), which polls the advert flags and
 * either resets the player or fails the hunt. A lost host during a hunt also goes through
 * loadHomeScreen(), which stops a pending wait. Most HUD calls pass straight to the part that owns
 * the widgets.
 */
#include "game/huntflow/UiManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/LootFlight.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentController.h"
#include "game/monsters/EnvironmentState.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/services/AdsManager.h"
#include "game/services/LanguageManger.h"
#include "game/services/backendManager.h"
#include "game/services/progressionManager.h"

#include <charconv>

namespace tf {

UiManager::UiManager() : curtain_(*this), itemBar_(*this), panels_(*this), trackers_(*this) {}
UiManager::~UiManager() = default;

void UiManager::reflect(Reflector& r) {
  r.field("stamina", stamina);
  r.field("HpRaw", HpRaw);
  r.field("RecoverableHP", RecoverableHP);
  curtain_.reflectHalves(r);
  r.field("progressionManager", progressionManager);
  r.field("ingGameMenu", ingGameMenu);
  panels_.reflect(r);
  curtain_.reflectScreens(r);
  trackers_.reflect(r);
  itemBar_.reflectSlots(r);
  r.field("environment", environment);
  r.field("networkManager", networkManager);
  itemBar_.reflectEffects(r);
  r.field("LanguageManger", LanguageManger);
  r.field("backendManager", backendManager);
  r.field("adsManager", adsManager);
  r.field("inGameUISoundSource", inGameUISoundSource);
  r.field("inGameUIsounds", inGameUIsounds);
  r.field("reviveText", reviveText);
  r.field("pauseControl", pauseControl);
  // What the hunt interface's buttons may call.
  r.cue("revive", &UiManager::revive);
  r.cue("pauseToggle", &UiManager::pauseToggleCue);
  r.cue("inGameMenuToggle", &UiManager::inGameMenuToggleCue);
  r.cue("loadHomeScreen", &UiManager::loadHomeScreenCue);
  r.cue("itemsToggle", &UiManager::itemsToggle);
  r.cue("useIdem", &UiManager::useIdem);
  r.cue("updateScountHunt", &UiManager::updateScountHunt);
}

void UiManager::pauseToggleCue(int paused) { pauseToggle(paused != 0); }
void UiManager::inGameMenuToggleCue(int mode) { inGameMenuToggle(mode != 0); }
void UiManager::loadHomeScreenCue(int start) { loadHomeScreen(start != 0); }

void UiManager::start() {
  materials = engine().assets().loadAll<Sprite>("OtherItems/material");
  loadHomeScreen(true);
  coPlayers.clear();
  itemBar_.loadIcons();
}

void UiManager::update() {
  // Only at a change, so that whatever else shows or hides the control keeps its say.
  const bool up = overlayUp();
  // The control is touched on the step where the overlay comes or goes; a steady state returns
  // here.
  if (up == overlayWasUp_) return;
  overlayWasUp_ = up;
  if (pauseControl) pauseControl->setActive(!up);
}

bool UiManager::overlayUp() const {
  const bool offer = ingGameMenu && ingGameMenu->revivePanel && ingGameMenu->revivePanel->gameObject().activeSelf();
  return offer || (adsManager && adsManager->showing());
}

void UiManager::fixedUpdate() {
  if (!gameMode) return;
  updateVitals();
  checkDeath();
}

// ---- hunt flow ----

void UiManager::setEnvironment(int mode, const std::vector<HuntMonsterInfo>& huntMonsterInfos) {
  // Never lowered again in this class, so the vitals and the death check keep running at home too.
  // There alive decides whether a death is acted on.
  gameMode = true;
  // Raising alive arms checkDeath() for this hunt, and clearing revived makes its one revive
  // available again.
  alive = true;
  revived = false;
  if (environment) environment->loadEnvironment(mode, huntMonsterInfos);
  curtain_.switchToHunt();
}

// With start set there is no hunt to wind up: the menu is not settled, the item bar is only
// matched to what is shown, and no client is told to quit. Every return from a hunt passes false.
void UiManager::loadHomeScreen(bool start) {
  PlayerState* local = getPlayer();
  // checkifAllPlayerReady() takes status 0 as not ready, so the player has to leave this status
  // before a party counts as ready again.
  if (local) local->setStatus(0);
  PlayerMovement::shared(engine()).gameStart = false;
  // A revive still waiting for its advert ends with the hunt.
  if (reviveWait_.valid()) stopRoutine(reviveWait_);
  reviveWait_ = {};
  if (start) {
    // The bar starts as the interface shows it, so that the first toggle of a hunt opens it.
    itemBar_.matchShown();
  } else {
    if (ingGameMenu) ingGameMenu->settle();
    // Counted as open: the return home folds it now.
    itemBar_.markOpen();
    itemsToggle();
    if (local && local->isServer())
      for (const Ref<PlayerState>& p : coPlayers)
        if (p) p->RpcClientQuit();
  }
  if (environment && environment->state) environment->state->endAmbiance();
  curtain_.switchToHome(start);
}

PlayerState* UiManager::getPlayer() const { return player.get(); }

const std::string& UiManager::materialName(std::size_t index) {
  const PlayerState* local = getPlayer();
  // Language 1 stands in while there is no local player.
  return materialNames_.name(engine().assets(), local ? local->languageindex : 1, static_cast<int>(index));
}

void UiManager::setLocalPlayer(PlayerState& local) { player = &local; }

void UiManager::addPlayer(PlayerState& copy) { coPlayers.emplace_back(&copy); }

void UiManager::removePlayer(const PlayerState& gone) {
  // References that have gone empty are swept out along with the leaving player.
  std::erase_if(coPlayers, [&gone](const Ref<PlayerState>& p) { return !p || p.get() == &gone; });
}

bool UiManager::isHuntTarget(const Portrait& monster) const {
  return ingGameMenu && ingGameMenu->checkIfHuntered(monster);
}

void UiManager::countKill(const Portrait& monster, const std::vector<int>& materials, int money) {
  // Needs ingGameMenu to be set; countsKills() is how a caller finds out.
  ingGameMenu->monsterHuntered(monster, materials, money);
}

// Gives the status of the first player found at 2 or above, or -1 when nobody is that far.
int UiManager::checkIFPlayerStarted() const {
  for (const Ref<PlayerState>& p : coPlayers)
    if (p) {
      const int s = p->getStatus();
      if (s >= 2) return s;
    }
  return -1;
}

// Empty references are skipped, so a list without any live player counts as ready.
bool UiManager::checkifAllPlayerReady() const {
  for (const Ref<PlayerState>& p : coPlayers)
    if (p && p->getStatus() == 0) return false;
  return true;
}

void UiManager::playsound(int index) {
  if (!inGameUISoundSource) return;
  if (index < 0 || static_cast<std::size_t>(index) >= inGameUIsounds.size()) {
    log::error("playsound: no HUD sound {}", index);
    return;
  }
  inGameUISoundSource->stop();
  inGameUISoundSource->setClip(inGameUIsounds[static_cast<std::size_t>(index)]);
  inGameUISoundSource->play();
}

void UiManager::pauseToggle(bool paused) { engine().time().setTimeScale(paused ? 0.0f : 1.0f); }

void UiManager::updateScountHunt() {
  PlayerState* local = getPlayer();
  if (!local) return;
  for (PlayerData::Text& text : local->huntSearch) {
    if (!text) continue;
    std::string& entry = *text;
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (from <= entry.size()) {
      // A missing dash gives npos, which min() cuts to the entry's length; from then passes the
      // end and the loop stops. Empty pieces are dropped, so "21--4" yields "21" and "4" and is
      // joined again as "21-4".
      const std::size_t dash = std::min(entry.find('-', from), entry.size());
      if (dash > from) fields.push_back(entry.substr(from, dash - from));
      from = dash + 1;
    }
    if (fields.empty()) continue;
    int a = 0;
    const auto [end, err] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), a);
    // An entry that does not start with a number is left as it is rather than lost.
    if (err != std::errc() || end != fields[0].data() + fields[0].size()) {
      log::error("scouting entry \"{}\" does not start with a number", entry);
      continue;
    }
    // Only the last digit counts down, and it stops at 0: 23 becomes 22, while 20 stays 20 instead
    // of borrowing from the tens.
    if (a % 10 > 0) fields[0] = std::to_string(a - 1);
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "-" : "") + fields[i];
    entry = joined;
  }
}

void UiManager::inGameMenuToggle(bool mode) {
  if (!ingGameMenu) return;
  GameObject& menu = ingGameMenu->gameObject();
  if (mode) {
    menu.setActive(true);
    return;
  }
  menu.setActive(false);
  // The reward tiles of a result screen sit from child 9 on.
  if (menu.childCount() >= 10)
    for (std::size_t i = 9; i < menu.childCount(); ++i) scene().destroy(*menu.child(i));
}

Routine UiManager::disconnectRoutine() {
  if (!networkManager) co_return;
  networkManager->stopClient();
  networkManager->stopServer();
  co_await seconds(0.5);
  // Looked at again because the manager may have gone during the half second's wait.
  if (networkManager) networkManager->startHost();
}

void UiManager::serverLost() {
  log::warn("co-op: the host is gone; this phone goes on with a game of its own");
  hostLost = true;
  // The menu's leaving() keeps a hunt that is already on its way home from being ended a second
  // time.
  const bool inHunt = shared(engine()).sceneState == "Game" && !(ingGameMenu && ingGameMenu->leaving());
  if (inHunt) loadHomeScreen(false);  // pays a won hunt not paid yet
  // Saved after the return home, so that whatever the hunt paid on the way is in the save.
  if (PlayerState* local = getPlayer()) local->SaveState();
  startRoutine(disconnectRoutine());
}

// ---- hunt HUD ----

int UiManager::createEnemyPanel(std::shared_ptr<const Sprite> enemy, bool boss) {
  return panels_.create(std::move(enemy), boss);
}
void UiManager::updateMonsterHp(int index, float ratio) { panels_.setHp(index, ratio); }
void UiManager::damageAppear(Vec2 position, int text, int index, float ratio) {
  panels_.showDamage(position, text, index, ratio);
}
void UiManager::criticalAppear(Vec2 position) { panels_.markCritical(position); }
void UiManager::dropsFly(Vec2 from, const std::vector<int>& drops) {
  PlayerState* local = getPlayer();
  Transform* hunter = local ? &local->transform() : nullptr;
  const Vec3 start{from.x, from.y + 1.0f, 0};
  for (std::size_t i = 0; i < drops.size(); ++i) {
    const auto m = static_cast<std::size_t>(drops[i]);
    // An index without a loaded icon is skipped, but it still takes up its place in the fan and
    // its delay.
    if (drops[i] < 0 || m >= materials.size()) continue;
    // Fanned out over the monster, one after another.
    const float side = (static_cast<float>(i) - 0.5f * static_cast<float>(drops.size() - 1)) * 0.9f;
    LootFlight::launch(scene(), materials[m], start, start + Vec3{side, 2.2f, 0}, hunter,
                       0.12f * static_cast<float>(i));
  }
}
void UiManager::enemyPanelDown(int index) { panels_.close(index); }
int UiManager::trackerAppear(std::shared_ptr<const Sprite> monsterTracked, bool side, int index) {
  return trackers_.appear(std::move(monsterTracked), side, index);
}
void UiManager::trackerDisappear(int side) { trackers_.disappear(side); }
void UiManager::clearPanels() {
  panels_.clear();
  trackers_.clear();
}
void UiManager::itemsToggle() { itemBar_.toggle(); }
void UiManager::useIdem(int index) { itemBar_.use(index); }

// ---- death and revive ----

void UiManager::updateVitals() {
  PlayerState* local = getPlayer();
  if (!local) return;
  if (stamina)
    if (auto* move = local->getComponent<PlayerMovement>()) stamina->setValue(move->stamina);
  // The sliders take fractions, so 55 HP is shown as 0.55.
  if (HpRaw) HpRaw->setValue(static_cast<float>(local->vitals().HP) / 100.0f);
  if (RecoverableHP) RecoverableHP->setValue(static_cast<float>(local->vitals().RecoverableHP) / 100.0f);
}

void UiManager::checkDeath() {
  PlayerState* local = getPlayer();
  // alive is the latch that keeps one death from being handled on every step while HP stays at
  // zero. Only a new hunt or a completed revive raises it.
  if (!local || local->vitals().HP > 0 || !alive) return;
  std::size_t present = 0;
  for (const Ref<PlayerState>& p : coPlayers)
    if (p) ++present;
  // The list includes the local player, so a count of one is a solo hunt.
  if (present > 1) {
    // In a party the hunt fails only once every other player is down too.
    for (const Ref<PlayerState>& p : coPlayers) {
      if (!p || p.get() == local) continue;
      auto* syn = p->getComponent<CorvaneTouchSyn>();
      // Returns with alive still raised, so the party is checked again on the next step. A player
      // without the sync component counts as still standing.
      if (!syn || !syn->synedDie) return;
    }
    alive = false;
    if (ingGameMenu) ingGameMenu->failedHunt();
    return;
  }
  alive = false;
  // A revive is offered only in a solo hunt, once, with an advert loaded and the target almost
  // beaten. Lacking any of these, the hunt fails at once.
  if (revived || !adsManager || !adsManager->isloadedReward() || !targetNearlyDown()) {
    if (ingGameMenu) ingGameMenu->failedHunt();
    return;
  }
  // Language numbers start at 1, so language 1 reads entry 0. A number outside the list is logged,
  // and the offer is still shown, with empty text.
  const int language = local->languageindex - 1;
  std::string offer;
  if (language >= 0 && static_cast<std::size_t>(language) < reviveText.size())
    offer = reviveText[static_cast<std::size_t>(language)];
  else
    log::error("no revive text for language {}", local->languageindex);
  if (ingGameMenu) ingGameMenu->showRevive(offer);
}

bool UiManager::targetNearlyDown() const {
  GameObject* monsters = nullptr;
  if (environment && environment->enemyController) monsters = &environment->enemyController->gameObject();
  // Without a controller from the environment, the scene is searched for one; its children are the
  // monsters.
  if (!monsters)
    if (auto* ec = scene().findObjectOfType<EnemyController>()) monsters = &ec->gameObject();
  if (!monsters) return false;
  for (std::size_t i = 0; i < monsters->childCount(); ++i) {
    auto* m = monsters->child(i)->getComponent<EnemyState>();
    // The test for hp > 0 comes before the division. With 500 hp, 40 remaining gives 0.08 and
    // qualifies, while 60 gives 0.12 and does not.
    if (m && m->isTargetForTHisHunt && m->hp > 0 && m->remainHp.get() / static_cast<float>(m->hp) <= 0.1f) return true;
  }
  return false;
}

void UiManager::revive() {
  if (ingGameMenu) ingGameMenu->turnOffRevive();
  // An advert that can no longer be shown would leave the wait open for ever: refused as a
  // decline is.
  if (!adsManager || !adsManager->isloadedReward()) {
    log::info("revive: no rewarded advert loaded; the revive is refused");
    if (ingGameMenu) ingGameMenu->failedHunt();
    return;
  }
  auto& ads = AdsManager::shared(engine());
  // Both flags are cleared before the wait begins; an outcome left from an earlier advert would
  // otherwise end it immediately.
  ads.rewardedAdFinished = false;
  ads.reviveCancel = false;
  reviveWait_ = startRoutine(reviveWait());
  adsManager->ShowRewardedAd();
}

Routine UiManager::reviveWait() {
  Engine& e = engine();
  co_await until([&e] {
    const auto& ads = AdsManager::shared(e);
    return ads.rewardedAdFinished || ads.reviveCancel;
  });
  // Dropped before the outcome is handled, so that loadHomeScreen() does not find a finished wait
  // to stop.
  reviveWait_ = {};
  // A watched advert also reports its close: the reward is looked at first.
  if (AdsManager::shared(e).rewardedAdFinished) {
    if (PlayerState* local = getPlayer()) local->reset();
    // Arms checkDeath() again, while revived makes the next solo death in this hunt final.
    alive = true;
    revived = true;
  } else if (ingGameMenu) {
    ingGameMenu->failedHunt();
  }
}

// ---- the tutorials ----

void UiManager::setHuntInput(bool live) { PlayerMovement::shared(engine()).gameStart = live; }

void UiManager::resetLocalPlayer() {
  if (PlayerState* local = getPlayer()) local->reset();
}

// The pointer leads into the player's own state, so it must not be kept beyond that player's life;
// it is null while there is no local player.
int* UiManager::localTutorialState() {
  PlayerState* local = getPlayer();
  return local ? &local->tutorialState : nullptr;
}

}  // namespace tf
