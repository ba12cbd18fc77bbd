#pragma once
namespace tf {

class Engine;

// Drawing for one engine: SpriteRenderer, SplineSprite, LineRenderer, TrailRenderer,
// ParticleSystem, the "<path>.sprite" loader, and the render phase (and the camera module).
void registerRenderModule(Engine& engine);

}  // namespace tf
