/*
 * Plain per-particle state, filled in and advanced by ParticleSystem.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace tf {

struct Particle {
  Vec2 position;  // world units
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

}  // namespace tf
