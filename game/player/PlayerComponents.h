#pragma once
namespace tf {

class Engine;

// Makes the hunter's component classes (and the equipment's WearArmor) buildable by name from
// prefabs. The engine modules they sit on register themselves separately.
void registerPlayerComponents(Engine& engine);

}  // namespace tf
