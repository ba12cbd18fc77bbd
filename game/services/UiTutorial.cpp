/*
 * Switches on a numbered page of the overlay and returns the object its texts go to, or null where
 * the page is lacking; pages shown earlier are not switched off here.
 */
#include "game/services/UiTutorial.h"

#include "engine/scene/GameObject.h"

namespace tf {

GameObject* UiTutorial::page(int k) {
  GameObject* p = k >= 1 ? gameObject().child(static_cast<std::size_t>(k - 1)) : nullptr;
  if (p) p->setActive(true);
  return p;
}

GameObject* UiTutorial::text(int k) {
  GameObject* p = page(k);
  return p ? p->child(0) : nullptr;
}

GameObject* UiTutorial::enable(int k) {
  switch (k) {
    case 1: return enableFirst();
    case 2: return enableSecond();
    case 3: return enableThird();
    case 4: return enableFourth();
    case 5: return enableFifth();
    case 6: return enableSixth();
    default: return nullptr;
  }
}

}  // namespace tf
