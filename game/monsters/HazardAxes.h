#pragma once
// A hazard's forward and up directions in the world: its own x and y axes as drawn, mirrors
// included, so a hazard carried by a monster that turned (its horizontal scale negated) fires
// the way the monster now faces. Unit length, or zero for an object scaled to nothing.
#include "engine/math/Vec2.h"

namespace tf {

class Transform;

namespace HazardAxes {

Vec2 forward(const Transform& t);
Vec2 up(const Transform& t);

}  // namespace HazardAxes
}  // namespace tf
