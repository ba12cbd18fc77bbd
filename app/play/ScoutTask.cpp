/*
 * Runs one visit to the scout menu as a chain of stages: take the hunts that finished scouts
 * found, choose the map and scout type, fill the bait slots, send, close. Each step presses at
 * most one button, and most stages move on only when the menu's state shows that the press worked.
 * next() changes the stage and restarts its count of tries, so a stuck stage is left after a
 * while. Takes and sent scouts are recorded once the player's data shows them.
 */
#include "app/play/ScoutTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/AvailableHunts.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/ScoutSearch.h"
#include "game/hub/scoutUI.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/player/PlayerState.h"

#include <algorithm>

namespace tf::app {
namespace {

constexpr int kMaxTries = 30;
constexpr int kHuntInfoNotice = 1, kScouting = 3;
constexpr int kReserve = 300;

// A base scout still out holds back another one. Empty entries and texts that do not parse are
// passed over.
bool pendingBase(const PlayerState& p) {
  for (const PlayerState::Text& t : p.huntSearch) {
    const std::optional<ScoutSearch> s = t ? ScoutSearch::parse(*t) : std::nullopt;
    if (s && s->scoutType() == ScoutTask::kBaseScout && !s->finished()) return true;
  }
  return false;
}
// A player without a materials map, or without the money key in it, counts as having 0.
int money(const PlayerState& p) {
  if (!p.materialowned) return 0;
  const auto it = p.materialowned->find(ProfileDefaults::kMoneyKey);
  return it == p.materialowned->end() ? 0 : it->second;
}
bool anyFinished(const PlayerState& p) {
  for (const PlayerState::Text& t : p.huntSearch) {
    const std::optional<ScoutSearch> s = t ? ScoutSearch::parse(*t) : std::nullopt;
    if (s && s->finished()) return true;
  }
  return false;
}

}  // namespace

// Baits already lying in slots are still in the owned count, so they are taken off: with two of
// bait 5 owned and slots {5, 5, -1}, none is left to offer. Since bestDrawn starts at -1, a bait
// that draws nothing the goal lacks can still be chosen; -1 comes back only when no bait is left.
int ScoutTask::bestBait(const BotContext& c, const PlayerState& p, const std::array<int, 3>& slots) {
  int best = -1, bestDrawn = -1;
  if (!p.baitOwned) return best;
  for (const auto& [b, n] : *p.baitOwned) {
    const int drawn = c.goal.drawnDropping(b);
    if (n - static_cast<int>(std::count(slots.begin(), slots.end(), b)) > 0 && drawn > bestDrawn) {
      best = b;
      bestDrawn = drawn;
    }
  }
  return best;
}

void ScoutTask::begin(BotContext&) {
  next(Stage::Open);
  slotTried_ = -1;
  tapped_.clear();
  counted_.clear();
}

void ScoutTask::next(Stage s) {
  stage_ = s;
  tries_ = 0;
}

HubTask::Step ScoutTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  PlayerState* p = c.view.player();
  if (!home || !p) return Step::Waiting;
  HubMenus& menus = home->menus();
  GameObject* menu = menus.scout ? &menus.scout->gameObject() : nullptr;
  scoutUI* scout = menu ? menu->getComponent<scoutUI>() : nullptr;
  if (!scout) return Step::Done;
  // Close is exempt, as it is where giving up leads. A Send that runs out while the scouting
  // notice is up starts Send again with a fresh count.
  if (++tries_ > kMaxTries && stage_ != Stage::Close) {
    c.note("scouting: gave up in stage " + std::to_string(static_cast<int>(stage_)));
    // A paid scout is always sent, so that the hub's menus are not left blocked.
    next(menus.noticeMode == kScouting ? Stage::Send : Stage::Close);
  }
  // The price must leave the reserve untouched. Worked out on each step, but only Open and Map ask
  // it, so a scout already under way is not dropped when the money falls.
  const bool wantsToSend = !p->skillsOwned.empty() && !pendingBase(*p) && money(*p) >= scoutUI::kCost[0] + kReserve;
  switch (stage_) {
    case Stage::Open:
      if (menus.MenuMode == kScoutMenu) {
        // A results notice that is already up also leads to Found, even with no finished search
        // left in the data.
        next(anyFinished(*p) || menus.noticeMode == kHuntInfoNotice ? Stage::Found : Stage::Map);
        return Step::Waiting;
      }
      if (!wantsToSend && !anyFinished(*p)) return Step::Done;
      return c.openMenu(kScoutMenu) ? Step::Pressed : Step::Done;
    case Stage::Found: {
      if (menus.noticeMode != kHuntInfoNotice) return Step::Waiting;  // the results come once the menu is still
      // A take counts once its hunt is on its map.
      for (int code : tapped_) {
        // The code keeps the map in the last digit: map 2 with local index 13 is 132, and 132 % 10
        // and 132 / 10 give them back. counted_ lets each code into the record once per visit.
        const std::vector<int>* taken = AvailableHunts::of(*p, code % 10);
        if (taken && std::count(taken->begin(), taken->end(), code / 10) && counted_.insert(code).second)
          c.record.used(c.gameTime, "scout hunt", "took hunt " + huntCode(code % 10, code / 10));
      }
      uiHuntInfoPanel* panel = home->huntInfoPanelScrip.get();
      for (const auto& box : panel ? panel->huntinFoBoxes : std::vector<Ref<RectTransform>>{}) {
        if (!box || !box->gameObject().activeInHierarchy()) continue;
        const Huntinfo* info = box->getComponent<Huntinfo>();
        const std::vector<int>* taken = info ? AvailableHunts::of(*p, info->mapIndex) : nullptr;
        // A hunt already on its map is skipped, which is how the loop comes to the next box after
        // a take.
        if (!taken || std::count(taken->begin(), taken->end(), info->loacalHuntIndex)) continue;
        Button* take = c.view.buttonCalling(box->gameObject(), "MarkOnMap");
        if (!take) continue;
        tapped_.insert(info->mapIndex + 10 * info->loacalHuntIndex);
        c.press(take);
        return Step::Pressed;
      }
      // No box is left to take, so the notice can go. The last take was counted above in this same
      // step.
      GameObject* notice = menus.huntInfoPanel ? &menus.huntInfoPanel->gameObject() : nullptr;
      if (notice && c.press(c.view.buttonCalling(*notice, "noticeOut"))) {
        next(Stage::Map);
        return Step::Pressed;
      }
      return Step::Waiting;
    }
    case Stage::Map:
      if (menus.noticeMode != -1) return Step::Waiting;
      if (!wantsToSend) {
        next(Stage::Close);
        return Step::Waiting;
      }
      // Checked before pressing, so the stage moves on when the map is seen chosen, not when the
      // button was pressed.
      if (scout->mapChoose == kMap) {
        next(Stage::Type);
        return Step::Waiting;
      }
      if (c.press(c.view.buttonCalling(*menu, "choose", kMap))) return Step::Pressed;
      next(Stage::Close);
      return Step::Waiting;
    case Stage::Type:
      // The scouting notice is the sign that the scout type was accepted.
      if (menus.noticeMode == kScouting) {
        next(Stage::Bait);
        return Step::Waiting;
      }
      if (c.press(c.view.buttonCalling(*menu, "chooseScoutType", kBaseScout))) return Step::Pressed;
      next(Stage::Close);
      return Step::Waiting;
    case Stage::Bait: {
      // The slots in turn, each with the owned bait that draws most of what the goal lacks; a
      // slot its bait did not fill ends the filling.
      const auto empty = std::find(scout->baitsAdded.begin(), scout->baitsAdded.end(), -1);
      const int slot = static_cast<int>(empty - scout->baitsAdded.begin());
      // The first empty slot must lie beyond the last one tried. After slot 0 was filled, slot 1
      // is next; if slot 0 is still empty, its bait did not go in and the scout is sent as it is.
      bait_ = slot <= slotTried_ ? -1 : bestBait(c, *p, scout->baitsAdded);
      if (empty == scout->baitsAdded.end() || bait_ < 0) {
        next(Stage::Send);
        return Step::Waiting;
      }
      if (c.press(c.view.buttonCalling(*menu, "panelAppear", slot))) {
        slotTried_ = slot;
        next(Stage::Chooser);
        return Step::Pressed;
      }
      next(Stage::Send);
      return Step::Waiting;
    }
    case Stage::Chooser:
      // Back to Bait, which looks at the slots again to see whether this one was filled.
      if (c.press(c.view.buttonCalling(*menu, "setBaits", bait_))) {
        next(Stage::Bait);
        return Step::Pressed;
      }
      return Step::Waiting;
    case Stage::Send: {
      if (menus.noticeMode != kScouting) {
        if (p->huntSearch.size() > searchesBefore_)
          c.record.used(c.gameTime, "scout", "sent " + p->huntSearch.back().value_or(""));
        next(Stage::Close);
        return Step::Waiting;
      }
      // Noted before each press of "go": a longer list once the notice is gone shows that a search
      // was added, and its last entry is the one recorded.
      searchesBefore_ = p->huntSearch.size();
      if (c.press(c.view.buttonCalling(*menu, "go"))) return Step::Pressed;
      return Step::Waiting;
    }
    case Stage::Close:
      // The menu is closed only after the scouting notice has gone; if another menu is already up,
      // there is nothing to close.
      if (menus.noticeMode == kScouting) return Step::Waiting;
      if (menus.MenuMode != kScoutMenu) return Step::Done;
      return c.closeMenu() ? Step::Pressed : Step::Done;
  }
  return Step::Done;
}

}  // namespace tf::app
