#pragma once
#include "engine/math/Vec2.h"

namespace tf {

class GameObject;

// One finger's event as widgets receive it, in screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 pressPosition;            // where the finger came down
  Vec2 delta;                    // movement since the previous event of this kind (drags: the previous drag event)
  GameObject* target = nullptr;  // the widget under the finger
};

}  // namespace tf
