/*
 * Finds the hunter a beam or flame meets: cast returns the raw hit, which may hold no collider,
 * and hurtBox turns that hit into the component to damage.
 */
#include "game/monsters/HazardRay.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerDamageTrigger.h"

namespace tf {

RaycastHit2D HazardRay::cast(Engine& engine, Vec2 origin, Vec2 direction, float length) {
  return PhysicsWorld::of(engine).raycast(origin, direction, length, LayerMask::getMask(engine.settings(), {"Player"}));
}

// Null when the ray met nothing or a collider without a hurt box, so callers test the result.
PlayerDamageTrigger* HazardRay::hurtBox(const RaycastHit2D& hit) {
  return hit.collider ? hit.collider->gameObject().getComponent<PlayerDamageTrigger>() : nullptr;
}

}  // namespace tf
