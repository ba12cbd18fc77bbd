/*
 * Draws one skills page and toggles its skills. setSkillsequippedOwned() is the redraw: it shows
 * the lock if the base skill is missing, otherwise it fills in the five buttons. equip() changes
 * the player's equipped list and the shared counters, then calls the redraw. A button's normal
 * colour doubles as its equipped state, which equip() reads back, so the page has to be drawn
 * before its buttons are used.
 */
#include "game/hub/SkillsUi.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SkillCode.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/RefusalShake.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"

#include <algorithm>

namespace tf {
namespace {
constexpr int kLockCaption = 35;  // the tutorial text over a locked page
constexpr float kShakeTime = 0.5f;
// showsEquipped() compares a button's colour with kEquipped exactly, so the redraw must set this
// same constant.
const Color kEquipped{1, 1, 1, 1}, kNotEquipped{0.5f, 0.5f, 0.5f, 1};
// A skill button's children.
constexpr std::size_t kDescription = 0, kExperience = 1, kLevel = 2;

Slider* sliderAt(GameObject* go) { return go ? go->getComponent<Slider>() : nullptr; }
void setText(GameObject* go, const std::string& text) {
  if (Text* t = go ? go->getComponent<Text>() : nullptr) t->setText(text);
}
}  // namespace

SkillsUi::Shared& SkillsUi::shared(Engine& engine) { return engine.slot<Shared>(); }

void SkillsUi::reflect(Reflector& r) {
  r.field("home", home);
  r.field("skillIndex", skillIndex);
  r.field("skillButtons", skillButtons);
  r.field("descriptions", descriptions);
  r.field("equippedTex", equippedTex);
  r.field("lockPage", lockPage);
  r.cue("equip", &SkillsUi::equip);
}

PlayerState* SkillsUi::player() const { return home && home->manager ? home->manager->getPlayer() : nullptr; }

// With `start` true the page also adds its allowance and its equipped skills to the shared
// counters. Those are additions, not assignments, so a repeated call with true counts the page
// twice; a plain redraw passes false.
void SkillsUi::setSkillsequippedOwned(bool start) {
  PlayerState* local = player();
  if (!local || skillIndex.size() < 6) return;
  home->applyWornStatistics();  // so that the equipped skills take effect
  Shared& counters = shared(engine());
  const std::vector<int>& owned = local->skillsOwned;
  const auto base =
      std::find_if(owned.begin(), owned.end(), [&](int c) { return SkillCode::number(c) == skillIndex[0]; });
  if (base == owned.end()) {
    drawLock(*local);
  } else {
    GameObject* holder = gameObject().child(0);
    // The integer division drops the code's last two digits before scaling: 4521 gives 45, and the
    // slider shows 0.45.
    if (Slider* s = sliderAt(holder ? holder->child(0) : nullptr)) s->setValue(static_cast<float>(*base / 100) / 100);
    if (start) counters.numberAbleToEquip += 2;
    if (lockPage) lockPage->setActive(false);
    for (int c : owned) {
      // k starts at 1 because skillIndex[0] is the base skill; buttons and descriptions count from
      // 0, hence k - 1.
      for (std::size_t k = 1; k <= 5 && k - 1 < skillButtons.size(); ++k) {
        if (skillIndex[k] != SkillCode::number(c) || !skillButtons[k - 1]) continue;
        Button& button = *skillButtons[k - 1];
        GameObject& b = button.gameObject();
        if (k - 1 < descriptions.size() && descriptions[k - 1])
          setText(b.child(kDescription), descriptions[k - 1]->text());
        if (Slider* s = sliderAt(b.child(kExperience))) s->setValue(static_cast<float>(SkillCode::experience(c)) / 100);
        GameObject* level = b.child(kLevel);
        const int L = SkillCode::level(c);
        setText(level ? level->child(0) : nullptr, L < SkillCode::kTopLevel ? std::to_string(L) : "-");
        // Whole codes are compared here, not just skill numbers, so an equipped entry has to equal
        // the owned one.
        const bool equipped =
            std::find(local->skillsEquipped.begin(), local->skillsEquipped.end(), c) != local->skillsEquipped.end();
        if (equipped && start) ++counters.numberEquipped;
        button.setNormalColor(equipped ? kEquipped : kNotEquipped);
        button.setHighlightedColor(equipped ? kEquipped : kNotEquipped);
      }
    }
  }
  if (equippedTex)
    equippedTex->setText(std::to_string(counters.numberEquipped) + "/" + std::to_string(counters.numberAbleToEquip));
}

void SkillsUi::drawLock(const PlayerState& local) {
  if (!lockPage) return;
  lockPage->setActive(true);
  GameObject* caption = lockPage->child(1);
  const LanguageManger* tables = home->manager->LanguageManger.get();
  if (!caption || !tables) return;
  // One branch is a temporary, so the conditional yields a temporary vector in either case;
  // binding it to the const reference keeps it alive until the function ends.
  const std::vector<int>& need =
      home->manager->progression() ? home->manager->progression()->baseSkillRequirement : std::vector<int>{};
  // The tens of the base skill's number choose the requirement: 20 to 29 give entry 0, 30 to 39
  // entry 1. Smaller numbers are clamped to entry 0, and an entry past the end is shown as "-".
  const std::size_t tree = static_cast<std::size_t>(std::max(skillIndex[0] / 10 - 2, 0));
  const int levels = SkillCode::levelsBesides(local.skillsOwned, skillIndex[0]);
  // The caption is set anew before the count is appended to it; otherwise each redraw would add
  // another line.
  tables->setTutorialText(*caption, kLockCaption);
  if (Text* t = caption->getComponent<Text>())
    t->setText(t->text() + "\n" + std::to_string(levels) + "/" +
               (tree < need.size() ? std::to_string(need[tree]) : "-"));
}

bool SkillsUi::showsEquipped(int index) const {
  // An index of 0 wraps to a huge value here, which the size test below rejects.
  const std::size_t b = static_cast<std::size_t>(index - 1);
  return b < skillButtons.size() && skillButtons[b] && skillButtons[b]->normalColor() == kEquipped;
}

void SkillsUi::equip(int index) {
  PlayerState* local = player();
  if (!local || index < 1 || index > 5 || skillIndex.size() < 6) return;
  const int s = skillIndex[static_cast<std::size_t>(index)];
  Shared& counters = shared(engine());
  auto hasNumber = [s](int c) { return SkillCode::number(c) == s; };
  // Unequipping is tested before the allowance, so a skill can still be taken off when the
  // allowance is used up.
  if (showsEquipped(index)) {
    std::vector<int>& equipped = local->skillsEquipped;
    if (auto it = std::find_if(equipped.begin(), equipped.end(), hasNumber); it != equipped.end()) equipped.erase(it);
    --counters.numberEquipped;
  } else if (counters.numberEquipped >= counters.numberAbleToEquip) {
    // A refusal changes neither the list nor the counters, so it returns without a redraw.
    HomeScreenUi::shared(engine()).errorsound = true;
    if (equippedTex && equippedTex->gameObject().parent())
      shake({&equippedTex->gameObject().parent()->transform()}, kShakeTime);
    EventSystem::of(engine()).clearSelection();
    return;
  } else if (auto it = std::find_if(local->skillsOwned.begin(), local->skillsOwned.end(), hasNumber);
             it != local->skillsOwned.end()) {
    // Stores the owned code rather than the bare number, so that the redraw's whole-code
    // comparison finds it. A skill that is not owned enters none of these branches and merely
    // causes a redraw.
    local->skillsEquipped.push_back(*it);
    ++counters.numberEquipped;
  }
  // False, because the counter was already adjusted above.
  setSkillsequippedOwned(false);
  EventSystem::of(engine()).clearSelection();
}

void SkillsUi::shake(std::vector<Ref<Transform>> toShake, float time) {
  startRoutine(RefusalShake::shake(engine(), std::move(toShake), time));
}

}  // namespace tf
