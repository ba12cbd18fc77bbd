#pragma once
namespace tf {

class Engine;

// The hub's panel classes by their names for prefabs (the home screen itself is registered
// with the hunt flow).
void registerHubComponents(Engine& engine);

}  // namespace tf
