/*
 * Chooses one hunt, then walks the hub's screens towards it: map, marker, info panel, box. Stages
 * advance on what the menus report, not on the press itself, so a press that has not taken effect
 * is tried again. Failures after the choice go through leave, which closes what is open over
 * several steps. Hunts found unplayable or not shown are remembered across visits and narrow later
 * choices.
 */
#include "app/play/HuntStartTask.h"

#include "app/hunt/HuntLaunch.h"
#include "engine/assets/AssetError.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/AvailableHunts.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/player/PlayerState.h"
#include "game/services/progressionManager.h"

#include <array>

namespace tf::app {
namespace {

// Covers all stages before Leave together, not each one. If every press works at once, choosing,
// the map and the marker take five steps, which leaves seven for finding the box.
constexpr int kMaxTries = 12;
constexpr int kMapMenu = 0;
constexpr int kHuntInfoNotice = 1;
constexpr int kStoryRetryAfter = 3;  // other hunts played before a lost story hunt is tried again

std::string code(std::pair<int, int> h) { return huntCode(h.first, h.second); }

}  // namespace

// The sets of skipped hunts are kept on purpose: clearing them here would repeat the template
// checks and notes on every visit.
void HuntStartTask::begin(BotContext&) {
  stage_ = Stage::Choose;
  tries_ = 0;
}

std::optional<std::pair<int, int>> HuntStartTask::choose(BotContext& c) {
  PlayerState* player = c.view.player();
  std::vector<std::pair<int, int>> playable;
  for (int map = 1; map <= 7; ++map)
    for (int local : *AvailableHunts::of(*player, map)) {
      const std::pair<int, int> h{map, local};
      if (unplayable_.count(h) || notShown_.count(h)) continue;
      std::vector<std::string> missing;
      // An asset that fails to load counts as a missing template, so the hunt is skipped with the
      // error as its reason and the bot plays on.
      try {
        missing = HuntLaunch::missingTemplates(c.view.engine(), {map, local});
      } catch (const AssetError& e) {
        missing = {e.what()};
      }
      if (missing.empty()) {
        playable.push_back(h);
        continue;
      }
      unplayable_.insert(h);
      std::string names;
      for (const std::string& m : missing) names += " " + m;
      c.note("skipping hunt " + code(h) + ": no template yet for" + names);
    }
  if (playable.empty()) return std::nullopt;
  // A lost story hunt taken again from the board comes first once a few other hunts have made the
  // hunter stronger, else the story would stop at it; then in the goal's order (one it has not
  // been losing, an easy one, one that pays in what the goal lacks): a random one of the best.
  const auto& story = progressionManager::shared(c.view.engine()).takenStoryHunts;
  // Lower ranks come first. As false sorts before true, a story hunt due for a retry beats every
  // other hunt, and the goal's order decides among the rest. Story hunts are keyed by map plus ten
  // times the local index: map 3, hunt 2 is 23.
  const auto rank = [&](std::pair<int, int> h) {
    Huntinfo info;
    if (uiHuntInfoPanel* panel = c.view.home()->huntInfoPanelScrip.get())
      panel->getHuntInfo(h.first, h.second, info, -1);
    const std::optional<int> since = c.record.huntsSinceLoss(h.first, h.second);
    const bool retry = since && *since >= kStoryRetryAfter && story.count(h.first + 10 * h.second);
    return std::pair{!retry, c.goal.huntOrder(info, c.record.losses(h.first, h.second))};
  };
  std::vector<std::pair<int, int>> best;
  std::pair<bool, std::array<int, 3>> bestRank{};
  for (const auto& h : playable) {
    const auto r = rank(h);
    // The first hunt is taken without looking at bestRank, whose starting zeros would otherwise
    // pass for a very good rank.
    if (best.empty() || r < bestRank) {
      best = {h};
      bestRank = r;
    } else if (r == bestRank) {
      best.push_back(h);
    }
  }
  // Here best holds at least one hunt, since an empty playable list returned earlier; otherwise
  // size() - 1 would wrap round.
  return best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(random_)];
}

// Called again on each step until it returns Done, at most one press a time. The reason is noted
// on the first call only, as the Leave stage passes an empty one.
HubTask::Step HuntStartTask::leave(BotContext& c, const std::string& why) {
  if (!why.empty()) c.note(why);
  stage_ = Stage::Leave;
  HomeScreenUi* home = c.view.home();
  if (home->menus().noticeMode == kHuntInfoNotice && home->huntInfoPanelScrip)
    if (c.press(c.view.buttonCalling(home->huntInfoPanelScrip->gameObject(), "noticeOut"))) return Step::Pressed;
  // The menu is closed only once no notice is up, so the info panel has to go first.
  if (home->menus().noticeMode == -1 && home->menus().MenuMode != -1 && c.closeMenu()) return Step::Pressed;
  return Step::Done;
}

HubTask::Step HuntStartTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  if (!home || !c.view.player()) return Step::Waiting;
  HubMenus& menus = home->menus();
  // Leave is not counted, or each step after giving up would give up again and repeat the note.
  if (stage_ != Stage::Leave && ++tries_ > kMaxTries) return leave(c, "hunt start: gave up on hunt " + code(hunt_));
  switch (stage_) {
    case Stage::Choose: {
      const auto h = choose(c);
      if (!h) {
        // Said once until a hunt is found again, since the flag outlasts begin. No menu has been
        // opened yet, so there is nothing to leave.
        if (!saidNothingTaken_) c.note("hunt start: no playable hunt has been taken");
        saidNothingTaken_ = true;
        return Step::Done;
      }
      saidNothingTaken_ = false;
      hunt_ = *h;
      stage_ = Stage::OpenMap;
      return Step::Waiting;
    }
    case Stage::OpenMap:
      if (menus.MenuMode == kMapMenu) {
        stage_ = Stage::Marker;
        return Step::Waiting;
      }
      if (c.openMenu(kMapMenu)) return Step::Pressed;
      return leave(c, "hunt start: no button opens the map");
    case Stage::Marker: {
      if (menus.noticeMode == kHuntInfoNotice) {
        stage_ = Stage::Box;
        return Step::Waiting;
      }
      GameObject* map = menus.map ? &menus.map->gameObject() : nullptr;
      if (map && c.press(c.view.buttonCalling(*map, "seeMapHuntInfo", hunt_.first))) return Step::Pressed;
      return leave(c, "hunt start: the map has no marker for map " + std::to_string(hunt_.first));
    }
    case Stage::Box: {
      uiHuntInfoPanel* panel = home->huntInfoPanelScrip.get();
      if (!panel) return leave(c, "hunt start: the hub has no hunt info panel");
      for (const auto& box : panel->huntinFoBoxes) {
        if (!box || !box->gameObject().activeInHierarchy()) continue;
        const auto* info = box->getComponent<Huntinfo>();
        // Boxes are matched by map and local index, both of which are needed because local indices
        // are counted per map.
        if (!info || info->mapIndex != hunt_.first || info->loacalHuntIndex != hunt_.second) continue;
        Button* start = c.view.buttonCalling(box->gameObject(), toLobby_ ? "sentHunttoLobby" : "goAlone");
        if (!start) continue;  // out of reach for now: the carousel moves it
        c.record.huntChosen(hunt_.first, hunt_.second);
        notShown_.clear();  // after this hunt the panel may show them again
        c.note(std::string("hunt start: tapping ") + (toLobby_ ? "hunt together" : "start alone") + " on hunt " +
               code(hunt_) + " \"" + info->huntName + "\"");
        c.press(start);
        if (toLobby_) stage_ = Stage::Leave;  // the box's control closes the panel; the lobby task goes on
        return Step::Pressed;
      }
      // Not in reach: the carousel of a long list scrolls up by a box.
      if (panel->canMove && !panel->huntinFoBoxes.empty() && panel->huntinFoBoxes.front()) {
        // Drags down by one box height to bring earlier boxes into reach; the next step searches
        // them all again.
        const Rect r = panel->huntinFoBoxes.front()->screenRect();
        c.fingers.drag(c.now, r.center(), r.center() + Vec2{0, r.height}, 0.3);
        return Step::Pressed;
      }
      // Reached only when the list cannot be dragged, so waiting would not help. The hunt is left
      // out of later choices until another one is started.
      notShown_.insert(hunt_);
      return leave(c, "hunt start: no start-alone control for hunt " + code(hunt_) + " in the hunt info panel");
    }
    case Stage::Leave: return leave(c, "");
  }
  return Step::Done;
}

}  // namespace tf::app
