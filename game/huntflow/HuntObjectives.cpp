/*
 * Copies the in-hunt menu's targets and kill counts to the HUD on each update. The menu owns the
 * numbers; this side remembers only what it last showed, to rewrite a text on a change and to tell
 * a rising count from a new hunt.
 */
#include "game/huntflow/HuntObjectives.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/huntflow/IngameMenu.h"

#include <string>

namespace tf {
namespace {
constexpr Color kCounting{1, 0.95f, 0.8f, 1}, kDone{0.55f, 1, 0.45f, 1};
constexpr float kSettle = 4;  // pop scale lost per second
}  // namespace

void HuntObjectives::reflect(Reflector& r) {
  r.field("menu", menu);
  r.field("slots", slots);
  r.field("slotWidth", slotWidth);
  r.field("padding", padding);
}

void HuntObjectives::update() {
  if (!menu) return;
  std::size_t reach = 0;  // slots up to the last one in use
  // The limit of 3 matches the fixed arrays that show() indexes. The width reaches the last used
  // slot, gaps included: slots 0 and 2 in use give 30 + 3 * 140 = 450 by default.
  for (std::size_t i = 0; i < slots.size() && i < 3; ++i)
    if (show(i)) reach = i + 1;
  if (auto* rect = getComponent<RectTransform>())
    rect->setSizeDelta({padding + slotWidth * static_cast<float>(reach), rect->sizeDelta().y});
}

bool HuntObjectives::show(std::size_t slot) {
  Image* picture = slots[slot].get();
  if (!picture) return false;
  const bool used = menu->monsterToHunt[slot] != -1;
  picture->gameObject().setActive(used);
  if (!used) {
    // With -1 remembered, the next target in this slot counts as new and does not pop.
    shownHunted_[slot] = shownNeeded_[slot] = -1;
    return false;
  }
  const Image* source = slot < menu->monsterDisplay.size() ? menu->monsterDisplay[slot].get() : nullptr;
  if (source && picture->sprite() != source->sprite()) picture->setSprite(source->sprite());
  const int hunted = menu->monsterNumnberHunted[slot], needed = menu->monsterNumnbers[slot];
  Text* count = picture->gameObject().child(0) ? picture->gameObject().child(0)->getComponent<Text>() : nullptr;
  if (hunted != shownHunted_[slot] || needed != shownNeeded_[slot]) {
    // A new hunt starts from its first count without a pop.
    if (shownNeeded_[slot] == needed && hunted > shownHunted_[slot]) pop_[slot] = kPop - 1;
    shownHunted_[slot] = hunted;
    shownNeeded_[slot] = needed;
    if (count) {
      count->setText(std::to_string(hunted) + "/" + std::to_string(needed));
      count->setColor(hunted >= needed ? kDone : kCounting);
    }
  }
  // A pop of 0.35 settles in about 0.09 seconds, and the clamp stops the scale from sinking below
  // 1.
  pop_[slot] = std::max(0.0f, pop_[slot] - kSettle * time().deltaTime());
  const float s = 1 + pop_[slot];
  picture->transform().setLocalScale({s, s, 1});
  return true;
}

}  // namespace tf
