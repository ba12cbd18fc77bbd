/*
 * Reads one entry of the monster book through real presses, each stage checking on a later step
 * that the previous press took effect. Category, entry and information box follow in that order
 * because each stage uses widgets the one before it found on screen. Whatever happens on the way,
 * closing the menu comes last.
 */
#include "app/play/BookTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/bookUI.h"
#include "game/player/PlayerState.h"

namespace tf::app {
namespace {
constexpr int kMaxTries = 16;
}  // namespace

// read_ is left alone: it outlives a visit, and makes later ones end at once.
void BookTask::begin(BotContext&) {
  stage_ = Stage::Open;
  tries_ = 0;
}

HubTask::Step BookTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  if (!home || !c.view.player()) return Step::Waiting;
  if (read_ && stage_ == Stage::Open) return Step::Done;
  GameObject* menu = home->menus().book ? &home->menus().book->gameObject() : nullptr;
  bookUI* book = menu ? menu->getComponent<bookUI>() : nullptr;
  if (!book) return Step::Done;
  // Close is exempt, so running out of tries still leaves steps to shut the menu.
  if (++tries_ > kMaxTries && stage_ != Stage::Close) stage_ = Stage::Close;
  switch (stage_) {
    case Stage::Open:
      if (home->menus().MenuMode == kBookMenu) {
        stage_ = Stage::Category;
        return Step::Waiting;
      }
      return c.openMenu(kBookMenu) ? Step::Pressed : Step::Done;
    case Stage::Category:
      if (book->upInprogress) return Step::Waiting;
      // The entry stage dereferences the first button, so it must exist and be active before
      // moving on.
      if (book->currentSelection == kBaitCategory && !book->buttons.empty() && book->buttons[0] &&
          book->buttons[0]->gameObject().activeSelf()) {
        stage_ = Stage::Entry;
        return Step::Waiting;
      }
      return c.press(c.view.buttonCalling(*menu, "AppearInfo", kBaitCategory)) ? Step::Pressed : Step::Waiting;
    case Stage::Entry:
      if (book->InfoBox && book->InfoBox->gameObject().activeSelf()) {
        stage_ = Stage::Read;
        return Step::Waiting;
      }
      return c.press(c.view.buttonCalling(book->buttons[0]->gameObject(), "InfoUp")) ? Step::Pressed : Step::Waiting;
    case Stage::Read: {
      GameObject* name = book->InfoBox->gameObject().child(0);
      const Text* t = name ? name->getComponent<Text>() : nullptr;
      c.record.used(c.gameTime, "book", "read \"" + (t ? t->text() : std::string()) + "\"");
      // Set before the box is closed, so a failed press cannot lead to a second reading.
      read_ = true;
      stage_ = Stage::Close;
      return c.press(c.view.buttonCalling(book->InfoBox->gameObject(), "infoDown")) ? Step::Pressed : Step::Waiting;
    }
    case Stage::Close:
      if (home->menus().MenuMode != kBookMenu) return Step::Done;
      return c.closeMenu() ? Step::Pressed : Step::Done;
  }
  return Step::Done;
}

}  // namespace tf::app
