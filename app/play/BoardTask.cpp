/*
 * Walks the hunt board as a state machine in which a step makes at most one press: open the menu,
 * take from the story list, switch to the daily list, take from that, close. The step method makes
 * sure that hub, player and board exist before the taking code dereferences them. Taking filters
 * the visible boxes first and only then ranks them, by the goal's order and the losses in the play
 * record.
 */
#include "app/play/BoardTask.h"

#include "app/hunt/HuntLaunch.h"
#include "engine/assets/AssetError.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/AvailableHunts.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/player/PlayerState.h"

#include <algorithm>
#include <array>

namespace tf::app {
namespace {

// Waiting steps count too once the hub is there, so the eleventh such step turns to closing.
constexpr int kMaxTries = 10;

// Finds the hunt through the button's click binding, so buttons that take nothing give null.
const Huntinfo* huntOf(const Button& take) {
  for (const OperationBinding& o : take.onClick())
    if (o.operation == "MarkOnMap" && o.objectArgument) return o.objectArgument->getComponent<Huntinfo>();
  return nullptr;
}

}  // namespace

// unplayable_ is kept, so a later visit does not repeat its notes.
void BoardTask::begin(BotContext&) {
  stage_ = Stage::Open;
  tries_ = 0;
}

HubTask::Step BoardTask::take(BotContext& c, const char* list) {
  HomeScreenUi* home = c.view.home();
  PlayerState* player = c.view.player();
  GameObject& board = home->menus().huntboard->gameObject();
  // Of the boxes it can take, the first in the goal's order: a player who keeps losing a hunt
  // tries another one the board offers, and one gathering for a craft takes the hunts that pay in it.
  Button* best = nullptr;
  const Huntinfo* bestInfo = nullptr;
  std::array<int, 3> bestRank{};
  for (Button* b : board.getComponentsInChildren<Button>(false)) {
    const Huntinfo* info = huntOf(*b);
    if (!info || !info->gameObject().activeInHierarchy()) continue;
    const std::vector<int>* taken = AvailableHunts::of(*player, info->mapIndex);
    if (!taken || std::count(taken->begin(), taken->end(), info->loacalHuntIndex)) continue;
    const std::pair<int, int> h{info->mapIndex, info->loacalHuntIndex};
    std::vector<std::string> missing;
    // An asset error counts as a missing template: the hunt is passed over and the run goes on.
    try {
      missing = HuntLaunch::missingTemplates(c.view.engine(), {h.first, h.second});
    } catch (const AssetError& e) {
      missing = {e.what()};
    }
    if (!missing.empty()) {
      if (unplayable_.insert(h).second)
        c.note("board: leaving hunt " + huntCode(h.first, h.second) + ", its monsters have no template yet");
      continue;
    }
    if (!b->interactable() || !b->isActiveAndEnabled()) continue;
    const auto* rect = b->getComponent<RectTransform>();
    if (!rect || !c.view.reachable(*rect)) continue;
    const std::array<int, 3> rank = c.goal.huntOrder(*info, c.record.losses(h.first, h.second));
    // Arrays compare from the left, so {0, 3, 1} beats {1, 0, 0}. The strict comparison keeps the
    // earlier box on a tie.
    if (!best || rank < bestRank) {
      best = b;
      bestInfo = info;
      bestRank = rank;
    }
  }
  if (!best) return Step::Done;
  c.note(std::string("board: taking ") + list + " hunt " + huntCode(bestInfo->mapIndex, bestInfo->loacalHuntIndex) +
         " \"" + bestInfo->huntName + "\"");
  c.press(best);
  return Step::Pressed;
}

HubTask::Step BoardTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  if (!home || !c.view.player()) return Step::Waiting;
  HubMenus& menus = home->menus();
  if (!menus.huntboard) {
    c.note("board: the hub has no hunt board");
    return Step::Done;
  }
  if (++tries_ > kMaxTries) {
    c.note("board: gave up after " + std::to_string(kMaxTries) + " tries");
    stage_ = Stage::Close;
  }
  switch (stage_) {
    case Stage::Open:
      // The press alone proves nothing; the stage moves on once the menu mode shows the board.
      if (menus.MenuMode == kBoardMenu) {
        stage_ = Stage::Story;
        return Step::Waiting;
      }
      if (c.openMenu(kBoardMenu)) return Step::Pressed;
      c.note("board: no button opens the hunt board");
      return Step::Done;
    case Stage::Story:
      // One hunt from the list, then the other list.
      if (take(c, "story") == Step::Pressed) {
        stage_ = Stage::ShowDaily;
        return Step::Pressed;
      }
      stage_ = Stage::ShowDaily;
      return Step::Waiting;
    case Stage::ShowDaily:
      // Set before the press, so the next step takes from the daily list without pressing the
      // switch again.
      stage_ = Stage::Daily;
      if (c.press(c.view.buttonCalling(menus.huntboard->gameObject(), "huntChoose", 1))) return Step::Pressed;
      stage_ = Stage::Close;
      return Step::Waiting;
    // Done from the list becomes Waiting, since Done here would end the task with the board still
    // open.
    case Stage::Daily: stage_ = Stage::Close; return take(c, "daily") == Step::Pressed ? Step::Pressed : Step::Waiting;
    case Stage::Close:
      if (menus.MenuMode != kBoardMenu) return Step::Done;
      return c.closeMenu() ? Step::Pressed : Step::Done;
  }
  return Step::Done;
}

}  // namespace tf::app
