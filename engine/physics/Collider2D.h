#pragma once
// Base of the 2D colliders. A collider belongs to the nearest active Rigidbody2D on its object
// or a parent; with none it is static. A trigger reports overlaps and pushes nothing. Fixtures
// are built at the next physics step or query after the collider becomes active or changes,
// and go at once when it is disabled, destroyed or its object deactivated (with exit events).
#include "engine/math/Vec2.h"
#include "engine/physics/ShapePart.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tf {

struct ColliderRecord;
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  Rigidbody2D* attachedRigidbody() const;

  void reflect(Reflector& r) override;
  void onEnable() override;
  void onDisable() override;

  // The collider's pieces in its body's frame. Pieces smaller than the physics can hold
  // (a collider scaled to nothing) are left out.
  virtual void shapeParts(const ShapePlacement& placement, std::vector<ShapePart>& out) const = 0;

  // Below this a side or diameter is too small for a fixture.
  static constexpr float kMinExtent = 0.005f;

 protected:
  void changed();  // a shape value changed: rebuild at the next step or query

 private:
  friend class PhysicsWorld;

  Vec2 offset_;
  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  ColliderRecord* record_ = nullptr;  // set while active
};

}  // namespace tf
