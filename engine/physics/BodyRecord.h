#pragma once
// Internal to the physics module: what the world keeps for one active Rigidbody2D.
#include "engine/math/Vec2.h"

#include <cstddef>

class b2Body;

namespace tf {

class Rigidbody2D;

struct BodyRecord {
  Rigidbody2D* rigidbody = nullptr;
  b2Body* body = nullptr;
  std::size_t index = 0;  // in the world's list
  // The object's world pose as last read or written; anything else means code moved it.
  Vec2 seenPosition;
  float seenRotation = 0;
  bool massDirty = true;
};

}  // namespace tf
