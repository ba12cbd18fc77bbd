/*
 * Polls scene, curtain and menu state and turns it into hunt entries, as a small state machine
 * that update() drives and finish() cuts short. A hunt opens when the scene, the curtain and the
 * enemy controller agree, takes its result from the banner panels and closes once the home scene
 * is back; without a banner the result is settled there. inHunt_ and ended_ hold the phase, and
 * began_ is the origin of the seconds written.
 */
#include "app/play/HuntWatch.h"

#include "app/play/PlayRecord.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ProfileDefaults.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/player/PlayerState.h"
#include "game/services/progressionManager.h"

#include <fmt/core.h>

namespace tf::app {
namespace {

bool shown(const Ref<Transform>& t) { return t && t->gameObject().activeInHierarchy(); }

}  // namespace

void HuntWatch::update(double t) {
  const auto& flags = UiManager::shared(engine_);
  const bool curtainOpen = ui_.curtain().loadLeft && !ui_.curtain().loadLeft->gameObject().activeSelf();
  if (!inHunt_) {
    if (flags.sceneState == "Game" && curtainOpen && EnemyController::shared(engine_).gameInProgess) {
      inHunt_ = true;
      ended_ = false;
      guided_ = progressionManager::shared(engine_).tutorialInprogress;
      began_ = t;
      // A client did not choose its hunt: the host's start code, which it took on, says which.
      if (const PlayerState* p = ui_.getPlayer(); p && !record_.chosen() && p->readyStatus >= 100)
        record_.huntChosen(p->readyStatus / 100, p->readyStatus % 100);
      // The start code holds the map in its hundreds: 203 gives map 2, local index 3. A choice
      // must be in the record before huntStarted(), which uses it up.
      HuntEntry& started = record_.huntStarted(t);
      started.players = static_cast<int>(ui_.coPlayers.size());
      if (started.players > 1)
        record_.note(t, fmt::format("hunt {}:{} with {} players", started.map, started.localIndex, started.players));
    }
    return;
  }
  // Fetched anew on each update, since a later hunt can move the vector's entries; inHunt_ goes up
  // only along with a new entry.
  HuntEntry* hunt = record_.currentHunt();
  IngameMenu* menu = ui_.ingGameMenu.get();
  if (!ended_ && menu && (shown(menu->successPanel) || shown(menu->failedPanel))) {
    ended_ = true;
    hunt->result = shown(menu->successPanel) ? "won" : "failed";
    hunt->seconds = t - began_;
    record_.note(t,
                 fmt::format("hunt {}:{} {} after {:.1f} s", hunt->map, hunt->localIndex, hunt->result, hunt->seconds));
  }
  if (flags.sceneState == "Home" && curtainOpen) {
    inHunt_ = false;
    // After a banner the result and seconds already stand, and the way home must not lengthen
    // them.
    if (!ended_) {
      const PlayerState* p = ui_.getPlayer();
      hunt->result = guided_ && p && p->tutorialState == 1 ? "trained" : "quit";
      hunt->seconds = t - began_;
      record_.note(
          t, fmt::format("hunt {}:{} {} after {:.1f} s", hunt->map, hunt->localIndex, hunt->result, hunt->seconds));
    }
    int money = 0;
    if (const PlayerState* p = ui_.getPlayer(); p && p->materialowned)
      if (auto it = p->materialowned->find(ProfileDefaults::kMoneyKey); it != p->materialowned->end())
        money = it->second;
    record_.note(t, fmt::format("home again with {} money", money));
    if (HomeHub* home = ui_.curtain().home.get())
      if (GameObject* notice = home->hubObject().find("HostLostNotice/Text"))
        if (auto* text = notice->getComponent<Text>()) record_.note(t, "notice: " + text->text());
  }
}

void HuntWatch::finish(double t) {
  if (!inHunt_ || ended_) return;
  if (HuntEntry* hunt = record_.currentHunt()) hunt->seconds = t - began_;
}

}  // namespace tf::app
