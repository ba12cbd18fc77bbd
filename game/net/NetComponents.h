#pragma once
namespace tf {

class Engine;

// Makes the co-op components buildable by name from prefabs.
void registerNetComponents(Engine& engine);

}  // namespace tf
