#pragma once
#include "engine/camera/Rect.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace tf {

// What the main camera sees, so a backend can map world units to pixels.
struct RenderView {
  Vec2 position;           // view centre, shake included
  float orthographicSize;  // half the view height in world units
  Rect pixelRect;          // the camera's part of the screen
  Vec2 screenSize;
  Color background;

  Vec2 worldToPixels(Vec2 w) const {
    const float perUnit = pixelRect.height / (2 * orthographicSize);
    return {pixelRect.x + pixelRect.width / 2 + (w.x - position.x) * perUnit,
            pixelRect.y + pixelRect.height / 2 + (w.y - position.y) * perUnit};
  }
};

}  // namespace tf
