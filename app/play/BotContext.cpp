/*
 * Turns a task's wish into a queued tap, reporting whether there was something to tap.
 */
#include "app/play/BotContext.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"

namespace tf::app {

// Accepts null, so callers can pass a button lookup's result straight in.
bool BotContext::press(const Button* button) {
  const auto* rect = button ? button->getComponent<RectTransform>() : nullptr;
  if (!rect) return false;
  fingers.tap(now, *rect);
  return true;
}

bool BotContext::openMenu(int mode) {
  HomeScreenUi* home = view.home();
  if (!home || home->menus().MenuMode == mode) return false;
  return press(view.menuButton(mode));
}

// The open menu's own button also closes it; mode -1 means no menu is open.
bool BotContext::closeMenu() {
  HomeScreenUi* home = view.home();
  if (!home || home->menus().MenuMode == -1) return false;
  return press(view.menuButton(home->menus().MenuMode));
}

}  // namespace tf::app
