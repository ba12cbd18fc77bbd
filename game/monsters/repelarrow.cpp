/*
 * Looks for an ArrowMovement on whatever enters the trigger and calls its hardshellHit, provided
 * inattck is still set.
 */
#include "game/monsters/repelarrow.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/player/ArrowMovement.h"

namespace tf {

void repelarrow::onTriggerEnter2D(Collider2D& other) {
  if (auto* arrow = other.gameObject().getComponent<ArrowMovement>(); arrow && arrow->inattck) arrow->hardshellHit();
}

}  // namespace tf
