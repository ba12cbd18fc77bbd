/*
 * Presses the tutorial menu's next control, one press a step and at most four a visit, and ends
 * the visit when that menu is not up.
 */
#include "app/play/StoryTask.h"

#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"
#include "game/player/PlayerState.h"

namespace tf::app {
namespace {
constexpr int kMaxPresses = 4;
constexpr int kTrainingMap = 8, kTrainingHunt = 1;  // a new hunter's next control starts the guided hunt
}  // namespace

HubTask::Step StoryTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  if (!home) return Step::Waiting;
  HubMenus& menus = home->menus();
  if (menus.MenuMode != HubMenus::kTutorial || !menus.tutorial || pressed_ >= kMaxPresses) return Step::Done;
  const PlayerState* player = c.view.player();
  // Read before the press, so the record goes by the story state in which the control was tapped.
  const bool training = player && player->tutorialState == 0;
  if (c.press(c.view.buttonCalling(menus.tutorial->gameObject(), "storyNext"))) {
    if (training) c.record.huntChosen(kTrainingMap, kTrainingHunt);
    ++pressed_;
    c.note("story: next");
    return Step::Pressed;
  }
  // The flag outlasts begin, so the note appears once per task object, not once per visit.
  if (!saidNoControl_) c.note("story: the tutorial menu has no next control; the story waits");
  saidNoControl_ = true;
  return Step::Done;
}

}  // namespace tf::app
