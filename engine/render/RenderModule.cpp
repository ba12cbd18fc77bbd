/*
 * Connects drawing to an engine: the camera module, the render system, the component classes found
 * by name and the sprite loader.
 */
#include "engine/render/RenderModule.h"

#include "engine/assets/Assets.h"
#include "engine/camera/CameraModule.h"
#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SplineSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace tf {

void registerRenderModule(Engine& engine) {
  registerCameraModule(engine);
  // The returned reference is not needed: the call is made so that the frame hook is installed
  // even if nothing is ever drawn.
  RenderSystem::of(engine);
  engine.components().addByClassName<SpriteRenderer, SplineSprite, LineRenderer, TrailRenderer, ParticleSystem>();
  engine.assets().registerLoader<Sprite>(&SpriteLoader::load, {".sprite"});
}

}  // namespace tf
