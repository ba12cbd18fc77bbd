/*
 * Shows and spends the player's itemsEquipped, where one integer per slot packs amount and kind as
 * count * 100 + consumable index. use() takes one item off the code, starts its effect and ends in
 * toggle(), which redraws the slots and starts the fold or unfold. itemup holds the state the bar
 * is heading for, and itemMovement the one animation allowed at a time.
 */
#include "game/huntflow/ItemBar.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/player/itemUsage.h"

#include <limits>
#include <string>

namespace tf {
namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
}

void ItemBar::reflectSlots(Reflector& r) { r.field("itemButtons", itemButtons); }

void ItemBar::reflectEffects(Reflector& r) { r.field("itemPrefab", itemPrefab); }

// The position in this list is the consumable index, so until it is loaded refresh() finds no icon
// for any slot.
void ItemBar::loadIcons() { items = ui_.engine().assets().loadAll<Sprite>("OtherItems/otherItems"); }

void ItemBar::refresh() {
  PlayerState* player = ui_.getPlayer();
  if (!player) return;
  const std::size_t n = std::min(player->itemsEquipped.size(), itemButtons.size());
  for (std::size_t i = 0; i < n; ++i) {
    GameObject* slot = itemButtons[i].get();
    if (!slot) continue;
    GameObject* icon = slot->child(0);
    GameObject* count = slot->child(1);
    const int code = player->itemsEquipped[i];
    // Zero or below marks an empty slot; use() writes -1 when the last item is gone.
    if (code <= 0) {
      if (icon) icon->setActive(false);
      if (count) count->setActive(false);
      continue;
    }
    if (icon) {
      icon->setActive(true);
      // A code of 302 means three of consumable 2: the remainder picks the icon, the quotient
      // below is the count.
      const auto consumable = static_cast<std::size_t>(code % 100);
      if (auto* image = icon->getComponent<Image>())
        image->setSprite(consumable < items.size() ? items[consumable] : nullptr);
    }
    if (count) {
      count->setActive(true);
      if (GameObject* label = count->child(0))
        if (auto* text = label->getComponent<Text>()) text->setText(std::to_string(code / 100));
    }
  }
}

// The first slot stands for the whole bar, since animate() switches all of them together.
void ItemBar::matchShown() { itemup = !itemButtons.empty() && itemButtons[0] && itemButtons[0]->activeSelf(); }

void ItemBar::toggle() {
  refresh();
  itemup = !itemup;
  // Two animations running at once would pull the same scales toward opposite targets.
  if (itemMovement.valid()) ui_.stopRoutine(itemMovement);
  itemMovement = ui_.startRoutine(animate(itemup));
}

Routine ItemBar::animate(bool open) {
  // A copy, so that the buttons keep matching the velocity list by index while the routine is
  // suspended between frames.
  std::vector<Ref<GameObject>> buttons = itemButtons;
  std::vector<Vec3> velocity(buttons.size());
  auto firstScale = [&] { return buttons.empty() || !buttons[0] ? 0.0f : buttons[0]->transform().localScale().x; };
  auto smoothAll = [&](Vec3 target) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i]) {
        Transform& t = buttons[i]->transform();
        t.setLocalScale(
            mathf::smoothDamp(t.localScale(), target, velocity[i], 0.05f, kNoSpeedLimit, ui_.time().deltaTime()));
      }
  };
  if (buttons.empty() || !buttons[0]) co_return;
  if (open) {
    for (const Ref<GameObject>& b : buttons)
      if (b) {
        b->transform().setLocalScale({0, 0, 0});
        b->setActive(true);
      }
    // The first button decides when all are done. Smoothing only creeps up on its target, so the
    // loop ends at a scale of about 0.99.
    while (buttons[0] && firstScale() + 0.01f < 1) {
      smoothAll({1, 1, 1});
      co_await nextFrame();
    }
  } else {
    while (buttons[0] && firstScale() - 0.01f > 0) {
      smoothAll({0, 0, 0});
      co_await nextFrame();
    }
    for (const Ref<GameObject>& b : buttons)
      if (b) {
        b->setActive(false);
        // Full size is restored while hidden, so a slot switched on without the animation isn't
        // left invisibly small.
        b->transform().setLocalScale({1, 1, 1});
      }
  }
}

void ItemBar::use(int index) {
  PlayerState* player = ui_.getPlayer();
  if (!player || index < 0 || static_cast<std::size_t>(index) >= player->itemsEquipped.size()) {
    log::error("useIdem: no item slot {}", index);
    return;
  }
  // A reference: the subtraction below spends the item directly in the player's equipped list.
  int& code = player->itemsEquipped[static_cast<std::size_t>(index)];
  if (code >= 1) {
    const auto consumable = static_cast<std::size_t>(code % 100);
    // 302 becomes 202, two left. The item is spent even if no effect template is found.
    code -= 100;
    if (consumable < itemPrefab.size() && itemPrefab[consumable]) {
      GameObject& effect = itemPrefab[consumable]->instantiate(ui_.scene(), &player->gameObject());
      if (auto* usage = effect.getComponent<itemUsage>()) usage->doEffect(*player);
    } else {
      log::error("useIdem: no effect template for consumable {}", consumable);
    }
    // The last item leaves only the index, 102 becoming 2, which refresh() would take for a filled
    // slot with count 0; -1 marks it empty.
    if (code <= 99) code = -1;
    ui_.playsound(2);
  } else {
    ui_.playsound(1);
  }
  // Runs for an empty slot too, so a press on the open bar folds it either way.
  toggle();
}

}  // namespace tf
