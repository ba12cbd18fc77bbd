#pragma once
namespace tf {

class Engine;

// The monsters' classes by their names for prefabs: vitals, hit zones and shells, behaviours,
// attacks and hazards, maps and spawning.
void registerMonsterComponents(Engine& engine);

}  // namespace tf
