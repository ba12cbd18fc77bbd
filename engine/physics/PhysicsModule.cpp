/*
 * Registers the rigid body component and the three collider shapes with the engine's component
 * registry by class name, in a single call.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tf {

void registerPhysicsModule(Engine& engine) {
  engine.components().addByClassName<Rigidbody2D, BoxCollider2D, CircleCollider2D, CapsuleCollider2D>();
}

}  // namespace tf
