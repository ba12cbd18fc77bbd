#pragma once
// Internal to the physics module: what the world keeps for one active collider.
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ShapePlacement.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace tf {

class Collider2D;
class GameObject;
struct BodyRecord;

struct ColliderRecord {
  // One level of the object's ancestry as it was when the fixtures were placed.
  struct Link {
    const GameObject* object = nullptr;
    Vec3 position;
    float rotation = 0;
    Vec3 scale;
  };

  std::uint32_t id = 0;  // names the collider in contact pairs
  Collider2D* collider = nullptr;
  std::size_t index = 0;           // in the world's list
  BodyRecord* attached = nullptr;  // null: static, on a body of its own
  b2Body* ownBody = nullptr;       // the static body of a collider with no Rigidbody2D
  std::vector<b2Fixture*> fixtures;
  std::vector<Link> links;  // the object first, then its ancestors
  ShapePlacement placement;
  Vec2 seenPosition;  // own static body: the object's pose when last placed
  float seenRotation = 0;
  int layer = 0;
  bool dirty = true;  // rebuild at the next sync
};

}  // namespace tf
