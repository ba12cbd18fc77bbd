#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tf {

void registerPhysicsModule(Engine& engine) {
  ComponentRegistry& r = engine.components();
  r.add<Rigidbody2D>("Rigidbody2D");
  r.add<BoxCollider2D>("BoxCollider2D");
  r.add<CircleCollider2D>("CircleCollider2D");
  r.add<CapsuleCollider2D>("CapsuleCollider2D");
}

}  // namespace tf
