#pragma once
namespace tf {

class Engine;

// The small-monster behaviour and the map scenery helpers by their names for prefabs.
void registerMonsterComponents(Engine& engine);

}  // namespace tf
