#pragma once
// The closest hit of a ray cast; reads false when nothing was hit.
#include "engine/math/Vec2.h"

namespace tf {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace tf
