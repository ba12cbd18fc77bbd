#include "app/play/LoginTask.h"

#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"
#include "game/player/PlayerState.h"

namespace tf::app {
namespace {
constexpr int kMaxTries = 8;
}  // namespace

HubTask::Step LoginTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  PlayerState* player = c.view.player();
  if (!home || !player) return Step::Waiting;
  HubMenus& menus = home->menus();
  if (menus.MenuMode != HubMenus::kLogin || !menus.login) {
    if (guest_) c.note("login: playing as \"" + player->playerName.value_or("") + "\"");
    guest_ = false;
    return Step::Done;
  }
  if (++tries_ > kMaxTries) {
    c.note("login: the first page took no press, left as it is");
    return Step::Done;
  }
  GameObject& page = menus.login->gameObject();
  if (c.press(c.view.buttonCalling(page, "setLanguage", language_))) {
    c.note("login: language " + std::to_string(language_));
    return Step::Pressed;
  }
  if (c.press(c.view.buttonCalling(page, "startGuest"))) {
    c.note("login: start as a guest");
    guest_ = true;
    return Step::Pressed;
  }
  return Step::Waiting;
}

}  // namespace tf::app
