#pragma once
// The animation module: animator controllers and their loader, animators, cutout sprite skins
// and two-bone IK solvers.
namespace tf {

class Engine;

// Registers the module's component classes by name for prefabs and the controller loader.
void registerAnimationModule(Engine& engine);

}  // namespace tf
