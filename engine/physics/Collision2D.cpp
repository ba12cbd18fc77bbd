/*
 * Reaches the touched object through the other collider, which must be set.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace tf {

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

}  // namespace tf
