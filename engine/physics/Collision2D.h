#pragma once
// What a component hears of a solid contact, from its own side: the collider it touched, its
// own collider, and (on enter) where and how fast they met.
#include "engine/math/Vec2.h"

#include <vector>

namespace tf {

class Collider2D;
class GameObject;
class Rigidbody2D;

class Collision2D {
 public:
  Collider2D* collider = nullptr;       // the other one
  Collider2D* otherCollider = nullptr;  // ours
  Rigidbody2D* rigidbody = nullptr;     // the other one's body; null when it is static
  Vec2 relativeVelocity;                // theirs minus ours at first touch; zero on exit
  Vec2 normal;                          // from them toward us; zero on exit
  std::vector<Vec2> contacts;           // world points at first touch; empty on exit

  GameObject& gameObject() const;  // the other collider's object
};

}  // namespace tf
