#pragma once
namespace tf {

class Engine;

// The hunter's classes by their names for prefabs: the player, its movement and bow, arrows,
// hurt boxes, worn equipment, consumable effects and the tutorial's training targets.
void registerPlayerComponents(Engine& engine);

}  // namespace tf
