#pragma once
namespace tf {

class Engine;

// Makes the damage classes buildable by name from prefabs: the monster vitals, the hazards
// and, on the hunter's side, the hurt boxes, hit zones, hard shells and training targets.
void registerHazardComponents(Engine& engine);

}  // namespace tf
