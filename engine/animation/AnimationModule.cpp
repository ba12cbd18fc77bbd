/*
 * Registers three component classes and the animator controller loader with the engine passed in,
 * so it has to run before anything asks that engine for them.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/animation/SpriteSkin.h"
#include "engine/animation/TwoBoneIkSolver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"

namespace tf {

void registerAnimationModule(Engine& engine) {
  engine.components().addByClassName<Animator, SpriteSkin, TwoBoneIkSolver>();
  engine.assets().registerLoader<AnimatorController>(
      [](Assets& assets, const std::string& path) { return AnimatorControllerLoader::load(assets, path); });
}

}  // namespace tf
