#pragma once
// The 2D physics world of one engine, made on first use and stepped by the engine once per
// fixed step. A step picks up poses moved by code, simulates, writes bodies back to their
// transforms, then delivers the contact events queued during the step. Box2D is touched only
// outside its own step: its callbacks here only record, so no component code runs while it
// steps.
#include "engine/math/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tf {

class Collider2D;
class Engine;
class Rigidbody2D;
struct BodyRecord;
struct ColliderRecord;

class PhysicsWorld {
 public:
  static constexpr float kGravity = 9.81f;

  static PhysicsWorld& of(Engine& engine);

  PhysicsWorld();  // unattached; of() attaches it to its engine
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // The closest collider (triggers included) on a layer of layerMask that a ray from origin
  // along direction meets within distance. A zero direction or a distance that is not a
  // positive finite number hits nothing.
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask = LayerMask::kEverything);

  // From the project settings' ignored pairs, as they were when the world was made.
  bool layersCollide(int a, int b) const;

  void step(float dt);

  std::size_t bodyCount() const;      // Rigidbody2D bodies
  std::size_t colliderCount() const;  // active colliders

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  struct Impl;

  void attach(Engine& engine);
  static BodyRecord* bodyRecordOf(const Rigidbody2D& rb);
  BodyRecord* addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void applyBodyType(BodyRecord& b);  // kinematic switch, rotation lock, mass
  ColliderRecord* addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);

  std::unique_ptr<Impl> impl_;
};

}  // namespace tf
