#pragma once
// The hub tutorial overlay: six pages, page k being child k - 1. Showing a page returns where
// its texts go: the text itself for pages 1, 3, 5 and 6, the page for 2 and 4, whose children
// each carry a text at their child 0.
#include "engine/scene/Component.h"

namespace tf {

class UiTutorial : public Component {
 public:
  GameObject* enableFirst() { return text(1); }
  GameObject* enableSecond() { return page(2); }
  GameObject* enableThird() { return text(3); }
  GameObject* enableFourth() { return page(4); }
  GameObject* enableFifth() { return text(5); }
  GameObject* enableSixth() { return text(6); }
  // The page shown, by number (1-6); null when the overlay has no such page.
  GameObject* enable(int page);

 private:
  GameObject* page(int k);
  GameObject* text(int k);
};

}  // namespace tf
