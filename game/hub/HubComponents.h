#pragma once
namespace tf {

class Engine;

// The home hub's classes by their names for prefabs.
void registerHubComponents(Engine& engine);

}  // namespace tf
