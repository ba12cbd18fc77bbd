#pragma once
// The ray of a beam or flame hazard: cast against the "Player" layer only, and the hurt box it
// found, if the collider it met is one.
#include "engine/math/Vec2.h"
#include "engine/physics/RaycastHit2D.h"

namespace tf {

class Engine;
class PlayerDamageTrigger;

namespace HazardRay {

RaycastHit2D cast(Engine& engine, Vec2 origin, Vec2 direction, float length);
PlayerDamageTrigger* hurtBox(const RaycastHit2D& hit);

}  // namespace HazardRay
}  // namespace tf
