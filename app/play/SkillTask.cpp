/*
 * Equips skills one tap at a time. Open waits for the menu, Equip looks for a free slot and an
 * unequipped skill on the unlocked pages, and Close leaves the menu. A tap is confirmed on the
 * following step, when the player's list of equipped skills is compared with its size before the
 * tap.
 */
#include "app/play/SkillTask.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/SkillsUi.h"
#include "game/player/PlayerState.h"

namespace tf::app {
namespace {
constexpr int kMaxTries = 12;
// The normal colour that marks a skill button as already equipped; step compares against it
// exactly.
const Color kEquipped{1, 1, 1, 1};
}  // namespace

void SkillTask::begin(BotContext&) {
  stage_ = Stage::Open;
  tries_ = 0;
}

HubTask::Step SkillTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  PlayerState* p = c.view.player();
  if (!home || !p) return Step::Waiting;
  // Nothing to equip before the first tree opens.
  if (stage_ == Stage::Open && p->skillsOwned.empty()) return Step::Done;
  // The tries cover the whole visit, not one stage, so opening the menu and equipping share the
  // twelve.
  if (++tries_ > kMaxTries && stage_ != Stage::Close) stage_ = Stage::Close;
  GameObject* menu = home->menus().skills ? &home->menus().skills->gameObject() : nullptr;
  if (!menu) return Step::Done;
  switch (stage_) {
    case Stage::Open:
      if (home->menus().MenuMode == kSkillsMenu) {
        stage_ = Stage::Equip;
        return Step::Waiting;
      }
      return c.openMenu(kSkillsMenu) ? Step::Pressed : Step::Done;
    case Stage::Equip: {
      // The tap is recorded only if the list grew, so a refused one leaves no record.
      if (equippedBefore_ >= 0 && static_cast<int>(p->skillsEquipped.size()) > equippedBefore_)
        c.record.used(c.gameTime, "skill", "equipped skill " + std::to_string(p->skillsEquipped.back() % 100));
      equippedBefore_ = -1;
      const SkillsUi::Shared& counters = SkillsUi::shared(c.view.engine());
      if (counters.numberEquipped >= counters.numberAbleToEquip) {
        stage_ = Stage::Close;
        return Step::Waiting;
      }
      for (std::size_t page = 0; page < 3 && page < menu->childCount(); ++page) {
        const SkillsUi* skills = menu->child(page)->getComponent<SkillsUi>();
        if (!skills || (skills->lockPage && skills->lockPage->activeSelf())) continue;
        // Skills are numbered from 1 in the equip call but from 0 in skillButtons: k = 1 is button
        // 0.
        for (std::size_t k = 1; k <= 5 && k - 1 < skills->skillButtons.size(); ++k) {
          const Button* b = skills->skillButtons[k - 1].get();
          if (!b || b->normalColor() == kEquipped) continue;
          Button* tap = c.view.buttonCalling(b->gameObject(), "equip", static_cast<int>(k));
          if (!tap) continue;
          equippedBefore_ = static_cast<int>(p->skillsEquipped.size());
          c.press(tap);
          return Step::Pressed;
        }
      }
      // Reached when a slot is free but no page offers a skill to tap.
      stage_ = Stage::Close;
      return Step::Waiting;
    }
    case Stage::Close:
      if (home->menus().MenuMode != kSkillsMenu) return Step::Done;
      return c.closeMenu() ? Step::Pressed : Step::Done;
  }
  return Step::Done;
}

}  // namespace tf::app
