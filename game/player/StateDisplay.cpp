/*
 * Fills the two halves of the panel from the text codes held in the armour and weapon records. The
 * catalogue decoders give a base value and a gain per level, row picks the child object to write
 * into, and showValue and showElements write base + level * gain. An unset panel is skipped,
 * because row then returns null.
 */
#include "game/player/StateDisplay.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArmorInfo.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/WeaponInfo.h"

#include <string>

namespace tf {
namespace {

namespace C = CatalogueCodes;

GameObject* row(const Ref<Transform>& panel, int k) {
  return panel ? panel->gameObject().child(static_cast<std::size_t>(k)) : nullptr;
}

void showValue(GameObject* r, int value) {
  if (!r) return;
  r->setActive(true);
  // The value goes to the first child when the row has children, otherwise to the row itself.
  Text* t = r->childCount() > 0 ? r->child(0)->getComponent<Text>() : r->getComponent<Text>();
  if (t) t->setText(std::to_string(value));
}

// Element rows k = 1, 2, … in the order the record lists its elements; letters that are not
// elements take no row.
void showElements(const Ref<Transform>& panel, int lastRow, const std::string& text, int perLevel, int level,
                  const std::vector<std::shared_ptr<const Sprite>>& icons, int iconBase) {
  // Rows are hidden first, so that an item with fewer elements leaves no rows of the previous one.
  for (int k = 1; k <= lastRow; ++k)
    if (GameObject* r = row(panel, k)) r->setActive(false);
  int k = 1;
  const auto parts = C::split(text, '|');
  for (std::size_t i = 1; i < parts.size() && k <= lastRow; ++i) {
    // Part 0 is the base value, so the loop starts at 1. Decoding one part at a time keeps the
    // record's order; "0|" supplies the base field in front of it.
    const C::Defence one = C::decodeDefence("0|" + std::string(parts[i]));
    for (int e = 0; e < C::kElementCount; ++e) {
      if (!one.elements.present[e]) continue;
      GameObject* r = row(panel, k++);
      // An element of 10 with a gain of 2 shows 16 at level 3.
      showValue(r, one.elements.value[e] + level * perLevel);
      const std::size_t icon = static_cast<std::size_t>(iconBase + e);
      if (r && icon < icons.size())
        if (Image* img = r->getComponent<Image>()) img->setSprite(icons[icon]);
    }
  }
}

}  // namespace

void StateDisplay::reflect(Reflector& r) {
  r.field("defenceInfo", defenceInfo);
  r.field("attackInfo", attackInfo);
  r.field("icons", icons);
}

void StateDisplay::setInfo(const ArmorInfo& armorInfo, const WeaponInfo& weaponInfo, int armorLevel, int weaponLevel) {
  if (GameObject* label = row(defenceInfo, 6)) {
    // Runs before the level checks, so the label follows the records even at level -1. It is white
    // when both share an Index, grey otherwise.
    label->setActive(!armorInfo.SpecialName.empty());
    if (Text* t = label->getComponent<Text>()) {
      t->setText(armorInfo.SpecialName);
      t->setColor(armorInfo.Index == weaponInfo.Index ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1));
    }
  }
  if (armorLevel != -1) {
    const C::ArmorMax max = C::decodeArmorMax(armorInfo.Max);
    showValue(row(defenceInfo, 0), C::decodeDefence(armorInfo.Defence).base + armorLevel * max.defencePerLevel);
    showElements(defenceInfo, 5, armorInfo.Defence, max.elementPerLevel, armorLevel, icons, 0);
  }
  if (weaponLevel != -1) {
    const C::BowMax max = C::decodeBowMax(weaponInfo.Max);
    showValue(row(attackInfo, 0), C::decodeAttack(weaponInfo.Attack).base + weaponLevel * max.damagePerLevel);
    showElements(attackInfo, 2, weaponInfo.Attack, max.elementPerLevel, weaponLevel, icons, 6);
  }
}

}  // namespace tf
