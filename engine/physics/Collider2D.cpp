/*
 * Ties a collider to the physics world while it is enabled. onEnable() registers it and keeps the
 * record it gets back, through which later changes raise a dirty flag; with no record, a change
 * just alters the field.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"

namespace tf {

void Collider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  changed();
}

void Collider2D::setTrigger(bool on) {
  isTrigger_ = on;
  changed();
}

void Collider2D::changed() {
  if (record_) record_->dirty = true;
}

// Worked out afresh rather than read from the world, which only notices a reparenting at its
// next step.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!record_) return nullptr;
  // The search starts at the collider's own object and passes over a disabled body to look further
  // up.
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    if (Rigidbody2D* rb = g->getComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider2D::reflect(Reflector& r) {
  r.field("offset", offset_);
  r.field("isTrigger", isTrigger_);
}

void Collider2D::onEnable() {
  world_ = &PhysicsWorld::of(engine());
  record_ = world_->addCollider(*this);
}

void Collider2D::onDisable() {
  if (world_) world_->removeCollider(*this);
}

}  // namespace tf
